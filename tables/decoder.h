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
    // The distinct values of one key in the table's value order, joined by
    // " | "; "" when the table does not hold the key.
    static std::string joinDistinctValues(const StringMultimap& table, const std::string& key);

    // ---- Embedded data packs (packs/) ----
    void loadWmiRegistry();
    void loadBmwEquipment();
    void loadBmwRanges();
    void loadVpicPatterns();
    std::string getEquipmentString(uint32_t index) const;
    std::string getVpicString(uint32_t index) const;

    // ---- Other makes and vPIC decoding (othermakes/) ----
    using VpicResult = ::VpicResult;
    // Registry entry for positions 1-3 + 12-14 (17-character VIN), else 1-3.
    WmiResult lookupWmi(const std::string& vin);
    // Registry entry under one six-byte key; SmallVolume always false.
    WmiResult findWmiEntry(const unsigned char* key);
    // Most specific value of each vPIC element for the key's block (key padded
    // with spaces to six), subject = VIN from position 4, for one model year.
    // True when an assignment was applied. Needs loadVpicPatterns first.
    bool matchVpicPatterns(std::string_view key, std::string_view subject, int32_t year,
                           VpicResult& result) const;
    // Runs the matcher for the record's model year (both cycle years when
    // ambiguous) and writes the vPIC members, an "Unknown" make, Series_Desc,
    // a settled year and, unless keepPlantDesc, Plant_Desc.
    void applyVpicPatterns(const std::string& vin, DecodeResult& result, bool keepPlantDesc);
    // Same walk as matchVpicPatterns for two years at once (one pass over the
    // block); returnValues[i] is what the single-year call would return, and
    // evidence[i] what it would return if the check-digit mark that patterns
    // longer than five elements carry were read literally (matching no VIN).
    void matchVpicPatternsTwoYears(std::string_view key, std::string_view subject, const int32_t years[2],
                                   VpicResult results[2], bool returnValues[2], bool evidence[2]) const;
    // True when the loaded pattern pack's index holds a block under the key
    // (padded with spaces to six).
    bool hasVpicBlock(std::string_view key) const;
    // Year-group start offsets learned by the matcher's walks (see
    // VpicGroupIndex). Mutable: a cache of the const matcher that changes no
    // result. Anything that points VpicPatterns at other bytes after a match
    // must call forgetVpicGroupIndex.
    mutable VpicGroupIndex VpicGroups;
    void forgetVpicGroupIndex() const;
    DecodeResult decodeStructural(const std::string& vin, const std::string& make, int32_t assertedYear);

    // ---- BMW decoding (bmw/) ----
    DecodeResult decodeBmw(const std::string& vin, int32_t assertedYear);
    // "5", "4", "3" or "2" doors for a catalogue body style (any letter case), or null.
    static const char* deriveDoorCount(const std::string& bodyStyle, const std::string& seriesCode);

    // Production month and werk of the VIN range that holds a serial.
    struct ProductionRange {
        bool Found = false;
        int64_t Year = 0;  // a damaged date code may give a year past int32
        int32_t Month = 0;  // 1-12, or 0 when the range records no month
        std::string Werk;
    };
    // Opens the range pack on first use; sets BmwRanges.TypeCodeFound when the
    // type code is indexed, whatever the walk over its ranges finds.
    ProductionRange lookupProductionRange(const std::string& typeCode, char plant, uint32_t serial);
    // Name of a werk through the first of its plant letters that vPIC names; "" when none.
    std::string findWerkName(const std::string& werk) const;
    // The known-plants text of an ETK plant list ("0=11;2=11;A=11").
    std::string describeKnownPlants(std::string_view plants) const;
    // Equipment lists of the 7-character chassis (positions 11-17); opens the
    // equipment pack on first use and leaves the record unchanged on a miss.
    void decodeEquipment(const std::string& chassis, DecodeResult& result);
    // "package", "SA", "country", or "class " and the letter.
    static std::string describeCodeKind(char kind);
    // Fluid rows of the window, then narrowed by engine and transmission
    // ("Automatic"/"Manual") where that keeps at least one; in table order.
    static std::vector<const FluidRow*> selectFluidRows(const std::vector<FluidRow>& rows, int32_t productionMonth,
                                                        const std::string& engine, const std::string& transmission);
    // One-line capacities of a row, "" when it gives none.
    static std::string formatFluidLine(const FluidRow& row);
    // Shared capacities, differing columns and one line per row, for two or more rows.
    static void describeFluidVariants(DecodeResult& result, const std::vector<const FluidRow*>& candidates,
                                      int32_t productionMonth);
    // "YYYY/MM" of year*100+month, "open" below 1.
    static std::string formatYearMonth(int32_t value);

    // ---- Command line and output (cli/) ----
    // The readable report on standard output, each line flushed.
    void printReport(const DecodeResult& result) const;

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
