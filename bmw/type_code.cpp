// The type code (positions 4-7) described from the ETK, vPIC or
// Euro-supplement tables, and position 8 from the vPIC variant tables.
#include <string>

#include "bmw/steps.h"
#include "core/vin_core.h"

// The tables are tried in a fixed order: ETK, then vPIC, then the Euro supplement. The first hit
// sets Record and Source for later steps, and only an ETK hit fills market, plants, steering,
// transmission, body, engine and series. When no table has the code, Record and Source keep the
// values they came in with.
void applyTypeCode(const Decoder& decoder, const std::string& vin, BmwWorkingValues& work, DecodeResult& result) {
    work.TypeCode = vinSlice(vin, 4, 7);
    result.Series = work.TypeCode;

    if (const TypeCodeInfo* etk = decoder.BmwEtkTypeCodes.find(work.TypeCode)) {
        work.Record = etk;
        work.Source = TypeCodeSource::Etk;
        result.Series_Desc = std::string(textOf(etk->ModelName)) + " [ETK]";
        const char* market = textOf(etk->MarketCode);
        // An empty market text leaves result.Market as it was, instead of clearing it.
        if (market[0] != '\0') result.Market = market;
        const char* plants = textOf(etk->Plants);
        // The plant list is "letter=werk" items; describeKnownPlants groups them by werk and names
        // each one.
        if (plants[0] != '\0') result.EtkPlants = decoder.describeKnownPlants(plants);
        result.Steering = textOf(etk->SteeringSide);
        result.Transmission = textOf(etk->TransmissionKind);
        result.EtkBody = textOf(etk->BodyStyle);
        result.BodyStyleForDoors = textOf(etk->BodyStyle);
        result.EtkEngine = textOf(etk->EngineCode);
        result.EtkSeries = textOf(etk->SeriesCode);
    } else if (const TypeCodeInfo* vpic = decoder.BmwVpicTypeCodes.find(work.TypeCode)) {
        work.Record = vpic;
        work.Source = TypeCodeSource::Vpic;
        result.Series_Desc = textOf(vpic->ModelName);
    } else if (const TypeCodeInfo* euro = decoder.BmwEuroSupplementTypeCodes.find(work.TypeCode)) {
        work.Record = euro;
        work.Source = TypeCodeSource::EuroSupplement;
        result.Series_Desc = std::string(textOf(euro->ModelName)) + " [Euro supplement]";
    } else {
        result.Series_Desc =
            "Unknown BMW type code (not in ETK all-markets data (to ~MY2020) or vPIC US-market data; possibly a "
            "post-2020 and/or non-US-market code)";
    }
}

// Positions 4-8 form the key into both vPIC tables. A variant description wins; a restraint text
// is the fallback; otherwise a note built from Make is used.
void applyVariant(const Decoder& decoder, const std::string& vin, DecodeResult& result) {
    result.Engine = vinSlice(vin, 8, 8);
    const std::string variantKey = vinSlice(vin, 4, 8);
    if (const std::string* restraint = decoder.BmwVpicRestraints.find(variantKey)) result.VpicRestraint = *restraint;
    if (const std::string* variant = decoder.BmwVpicVariants.find(variantKey)) {
        result.Engine_Desc = *variant;
    } else if (!result.VpicRestraint.empty()) {
        result.Engine_Desc = "restraint system [vPIC]: " + result.VpicRestraint;
    } else {
        result.Engine_Desc =
            result.Make + " VDS detail (US Part-565 filings: restraint system; no matching US schema - not decoded)";
    }
    // Positions 9 and 10 are copied as they are; nothing is checked here.
    result.CheckDigit = vinSlice(vin, 9, 9);
    result.ModelYearCode = vinSlice(vin, 10, 10);
}
