/*
 * Turns DecodeResult records into CSV or TSV lines. ColumnNames fixes the order of the 42 columns,
 * and appendRow fills its values array in the same order, so the two must change together. Every
 * field goes through appendQuotedField, the header names included. printRowHeader writes the
 * header once through the flag HeaderState refers to, and printRow writes one row without
 * flushing.
 */
#include "cli/rows.h"

#include <iostream>

const char* const ColumnNames[ColumnCount] = {
    "VIN", "Make", "Status", "Period", "WMI", "WMI_Desc", "VehicleType", "VehicleType_Desc",
    "GVWClass", "GVWClass_Desc", "Series", "Series_Desc", "Engine", "Engine_Desc", "CheckDigit",
    "CheckDigitExpected", "CheckDigitStatus", "ModelYearCode", "ModelYear", "YearAmbiguous",
    "Plant", "Plant_Desc", "Sequence", "Market", "ProductionDate", "EtkPlants", "Steering",
    "Transmission", "EtkBody", "EtkEngine", "EtkSeries", "Fluids", "VpicModel", "VpicSeriesTrim",
    "VpicBody", "VpicEngine", "VpicFuel", "VpicDrive", "VpicPlant", "Equipment", "FluidVariants",
    "VpicRestraint",
};

namespace {

// Only the first byte of a value is tested, in both separator modes.
bool needsGuard(unsigned char c) {
    return c == '\t' || c == '\n' || c == '\r' || c == '+' || c == '-' || c == '=' || c == '@';
}

// Decides enclosing in comma mode only; TSV never encloses.
bool needsEnclosing(std::string_view value) {
    for (char c : value) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

}  // namespace

// Examples with a comma separator: "=A1" becomes "'=A1", "a,b" becomes "\"a,b\"", and -x,"y"
// becomes "'-x,""y""" inside quotes. With a tab separator, "a\tb" becomes "a b".
void appendQuotedField(std::string& out, std::string_view value, char separator) {
    const bool guard = !value.empty() && needsGuard(static_cast<unsigned char>(value[0]));
    if (separator == ',') {
        // The apostrophe never needs enclosing by itself, so testing the value is enough.
        if (!needsEnclosing(value)) {
            if (guard) out += '\'';
            out += value;
            return;
        }
        out += '"';
        if (guard) out += '\'';
        for (char c : value) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
        return;
    }
    if (guard) out += '\'';
    // Replacing these bytes with spaces keeps a TSV field from splitting into extra columns or
    // lines.
    for (char c : value) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

std::string quoteField(const std::string& value, char separator) {
    std::string out;
    appendQuotedField(out, value, separator);
    return out;
}

void appendRow(std::string& out, const DecodeResult& r, char separator) {
    // An invalid result still shows its VIN and any raw fields it holds. Make, Period, the
    // check-digit verdict and YearAmbiguous are blanked, and Status reads INVALID.
    const bool invalid = r.Period == "Invalid";
    // Zero variants gives an empty cell rather than "0". The string lives until the loop ends
    // because a view in values points into it.
    std::string fluidVariants = r.FluidVariants >= 1 ? std::to_string(r.FluidVariants) : std::string();
    const std::string_view empty;
    const std::string_view values[ColumnCount] = {
        r.VIN,
        invalid ? empty : std::string_view(r.Make),
        invalid ? std::string_view("INVALID") : std::string_view("OK"),
        invalid ? empty : std::string_view(r.Period),
        r.WMI,
        r.WMI_Desc,
        r.VehicleType,
        r.VehicleType_Desc,
        r.GVWClass,
        r.GVWClass_Desc,
        r.Series,
        r.Series_Desc,
        r.Engine,
        r.Engine_Desc,
        r.CheckDigit,
        invalid ? empty : std::string_view(r.CheckDigitExpected),
        invalid ? empty : std::string_view(r.CheckDigitStatus),
        r.ModelYearCode,
        r.ModelYear,
        invalid ? empty : std::string_view(r.YearAmbiguous ? "yes" : "no"),
        r.Plant,
        r.Plant_Desc,
        r.Sequence,
        r.Market,
        r.ProductionDate,
        r.EtkPlants,
        r.Steering,
        r.Transmission,
        r.EtkBody,
        r.EtkEngine,
        r.EtkSeries,
        r.Fluids,
        r.VpicModel,
        r.VpicSeriesTrim,
        r.VpicBody,
        r.VpicEngine,
        r.VpicFuel,
        r.VpicDrive,
        r.VpicPlant,
        r.Equipment,
        fluidVariants,
        r.VpicRestraint,
    };
    // The separator goes only between fields, so no separator trails the row.
    for (int i = 0; i < ColumnCount; ++i) {
        if (i > 0) out += separator;
        appendQuotedField(out, values[i], separator);
    }
}

// Returns at once for the human format or once HeaderPrinted is set; the flag is set only after
// the header is written.
void printRowHeader(HeaderState& header) {
    if ((header.Format != OutputFormat::CSV && header.Format != OutputFormat::TSV) || header.HeaderPrinted) return;
    std::string line;
    for (int i = 0; i < ColumnCount; ++i) {
        if (i > 0) line += header.Separator;
        appendQuotedField(line, ColumnNames[i], header.Separator);
    }
    line += '\n';
    std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
    header.HeaderPrinted = true;
}

// The row is built whole and written in one call; flushing is left to the stream.
void printRow(const DecodeResult& result, char separator) {
    std::string line;
    line.reserve(512);
    appendRow(line, result, separator);
    line += '\n';
    std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
}
