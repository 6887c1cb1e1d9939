// The one decoding object: 35 built-in tables, the four pack views, and the
// decoders and report as its methods (each defined in its subsystem's folder).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/decode_result.h"
#include "othermakes/othermakes_types.h"
#include "packs/pack_views.h"
#include "tables/table_kinds.h"

class Decoder {
public:
    Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // ---- VIN core and dispatch (core/) ----
    DecodeResult decodeVin(const std::string& vin, int32_t assertedYear);
    std::string detectMake(const std::string& vin);
    std::string decodeModelYear(const std::string& vin, int32_t& year) const;
    bool isYearConsistent(const std::string& vin, int32_t year) const;

    // ---- Ford decoding (ford/) ----
    DecodeResult decodeFord1980(const std::string& vin) const;
    DecodeResult decodeFord1981To1986(const std::string& vin) const;
    DecodeResult decodeFord1987To1996(const std::string& vin) const;
    DecodeResult decodeFord1999(const std::string& vin) const;

    // ---- Embedded data packs (packs/) ----
    void loadWmiRegistry();
    void loadBmwEquipment();
    void loadBmwRanges();
    void loadVpicPatterns();
    std::string getEquipmentString(uint32_t index) const;
    std::string getVpicString(uint32_t index) const;

    // ---- Other makes and vPIC decoding (othermakes/) ----
    WmiResult lookupWmi(const std::string& vin);
    DecodeResult decodeStructural(const std::string& vin, const std::string& make, int32_t assertedYear);

    // ---- BMW decoding (bmw/) ----
    DecodeResult decodeBmw(const std::string& vin, int32_t assertedYear);
    // "5", "4", "3" or "2" doors for a catalogue body style (any letter case), or null.
    static const char* deriveDoorCount(const std::string& bodyStyle, const std::string& seriesCode);

    // ---- Command line and output (cli/) ----

    // ---- Tables, in construction order ----
    StringMap FordSeries1980;
    StringMultimap FordEngines1980;
    StringMap FordPlants1980;
    StringMap FordWmis1981To1996;
    StringMap FordVehicleTypes;
    StringMap FordGvwClasses1981To1996;
    StringMap FordSeries1981To1986;
    StringMap FordEngines1981To1986;
    StringMap FordModelYears1981To1986;
    StringMap FordPlants1981To1986;
    StringMap FordSeries1987To1996;
    StringMap FordEngines1987To1996;
    StringMap FordModelYears1987To1996;
    StringMap FordPlants1987To1996;
    StringMap FordGvwClassesFrom1999;
    StringMap FordSeriesFrom1999;
    StringMultimap FordCarEnginesFrom1999;
    StringMultimap FordTruckEnginesFrom1999;
    StringMap FordPlantsFrom1999;
    StringMap ModelYears1980To2009;
    StringMap ModelYears2010To2039;
    StringMap BmwGroupWmis;
    IntMap BmwWmiInUseSince;
    TypeCodeMap BmwEtkTypeCodes;
    YearWindowMap BmwCodePlantWindows;
    StringMap BmwWerkPlantLetters;
    StringMap BmwSeriesNames;
    FluidRowMap BmwFluidRows;
    StringMap BmwGlossary;
    TypeCodeMap BmwVpicTypeCodes;
    StringMap BmwVpicPlants;
    StringMap BmwVpicVariants;
    StringMap BmwVpicRestraints;
    TypeCodeMap BmwEuroSupplementTypeCodes;

    // ---- Pack views, empty until their pack is first opened ----
    BmwRangePackView BmwRanges;
    VpicPatternPackView VpicPatterns;
    BmwEquipmentPackView BmwEquipment;
    WmiRegistryPackView WmiRegistry;

    StringMap FordWmis;
};
