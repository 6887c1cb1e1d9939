/*
 * Builds the human-readable report of one DecodeResult as a single string, then writes it out line
 * by line. appendReport picks a layout from Period. An invalid result gets one notice, a Ford
 * period gets the Ford layout, and anything else gets the other-makes layout, which adds the BMW
 * block for the BMW period and the vPIC lines otherwise. Every helper appends to the same out
 * buffer and ends its own lines, so the order of calls is the order on screen.
 * Decoder::printReport supplies the BMW series-name and glossary maps and flushes after each line.
 */
#include "cli/report.h"

#include <iostream>

#include "cli/glossary.h"
#include "tables/decoder.h"

namespace {

// Closes every valid report; its second line feed leaves a blank line between successive reports.
const char ClosingRule[] = "=========================================\n\n";

// One output line: the segments joined and a line feed.
void line(std::string& out, std::initializer_list<std::string_view> segments) {
    // Segments are string_views, so std::string members, literals and const char* results all join
    // here without a temporary string per segment.
    for (std::string_view segment : segments) out += segment;
    out += '\n';
}

// The status is PASS, FAIL, UNVERIFIED or NA as set by applyCheckDigit; any other text also prints
// NA. Example: digit '3', status FAIL, expected '7' gives "Check Digit: 3 [FAIL - expected 7]".
void appendCheckDigitLine(std::string& out, const DecodeResult& r) {
    out += "Check Digit: ";
    out += r.CheckDigit;
    out += " [";
    if (r.CheckDigitStatus == "PASS") {
        out += "PASS";
    } else if (r.CheckDigitStatus == "FAIL") {
        out += "FAIL - expected ";
        out += r.CheckDigitExpected;
    } else if (r.CheckDigitStatus == "UNVERIFIED") {
        out += "UNVERIFIED - optional outside North America/China; computed ";
        out += r.CheckDigitExpected;
    } else {
        out += "NA";
    }
    out += "]\n";
}

// The 1980 period has only series and engine lines. Every later Ford period adds WMI, vehicle
// type, GVW class, check digit and model year. Both end with plant and sequence.
void appendFordLayout(std::string& out, const DecodeResult& r) {
    line(out, {"Time Period: ", r.Period});
    out += "\n--- DECODED INFORMATION ---\n\n";
    if (r.Period == "1980") {
        line(out, {"Series Code: ", r.Series, " - ", r.Series_Desc});
        line(out, {"Engine: ", r.Engine, " - ", r.Engine_Desc});
    } else {
        line(out, {"World Manufacturer: ", r.WMI, " - ", r.WMI_Desc});
        line(out, {"Vehicle Type: ", r.VehicleType, " - ", r.VehicleType_Desc});
        // An empty GVW code prints its description alone, so the line never starts with a dangling
        // " - ".
        if (r.GVWClass.empty()) {
            line(out, {"GVW Class: ", r.GVWClass_Desc});
        } else {
            line(out, {"GVW Class: ", r.GVWClass, " - ", r.GVWClass_Desc});
        }
        line(out, {"Series Code: ", r.Series, " - ", r.Series_Desc});
        line(out, {"Engine: ", r.Engine, " - ", r.Engine_Desc});
        appendCheckDigitLine(out, r);
        out += "Model Year: ";
        out += r.ModelYearCode;
        out += " - ";
        out += r.ModelYear;
        // After decodeVin both notes cannot show together, because applyAssertedYear clears
        // YearAmbiguous whenever it sets YearFromOption.
        if (r.YearFromOption) out += " (user-asserted via --year)";
        if (r.YearAmbiguous) out += "  (GVWR > 10,000 lb: model-year cycle not resolvable per 49 CFR 565 - verify)";
        out += '\n';
    }
    line(out, {"Assembly Plant: ", r.Plant, " - ", r.Plant_Desc});
    line(out, {"Sequence Number: ", r.Sequence});
}

// The entries bind references to the result's own strings, so nothing is copied. Empty values are
// skipped, leaving only the fields vPIC filled.
void appendVpicLines(std::string& out, const DecodeResult& r) {
    const struct {
        const char* Label;
        const std::string& Value;
    } vpic[] = {
        {"Model: ", r.VpicModel}, {"Series/Trim: ", r.VpicSeriesTrim}, {"Body: ", r.VpicBody},
        {"Engine: ", r.VpicEngine}, {"Fuel: ", r.VpicFuel},           {"Drive: ", r.VpicDrive},
    };
    for (const auto& item : vpic) {
        if (!item.Value.empty()) line(out, {item.Label, item.Value, " [vPIC]"});
    }
}

// The series line needs both a non-empty EtkSeries and a name for it in seriesNames; a series
// missing from the map prints nothing. A null from deriveDoorCount means no doors line.
void appendBmwBlock(std::string& out, const DecodeResult& r, const StringMap& seriesNames) {
    line(out, {"Model (type code): ", r.Series, " - ", r.Series_Desc});
    if (!r.EtkSeries.empty()) {
        if (const std::string* name = seriesNames.find(r.EtkSeries)) {
            line(out, {"Series: ", *name, " (", r.EtkSeries, ") [ETK]"});
        }
    }
    if (!r.Market.empty()) line(out, {"Market: ", r.Market, " [ETK catalog]"});
    if (!r.EtkPlants.empty()) line(out, {"Known Plants: ", r.EtkPlants, " [ETK]"});
    if (!r.Steering.empty()) line(out, {"Steering: ", r.Steering, " [ETK]"});
    if (!r.Transmission.empty()) line(out, {"Transmission: ", r.Transmission, " [ETK]"});
    if (const char* doors = Decoder::deriveDoorCount(r.BodyStyleForDoors, r.EtkSeries)) {
        line(out, {"Doors: ", doors, " [body class]"});
    }
    appendVpicLines(out, r);
}

// When an ambiguous ModelYear holds "A or B", both halves are offered as --year values. Example:
// "1990 or 2020" appends " - pass --year 1990 or --year 2020 if known)". Here p + 4 skips the four
// characters of " or ".
void appendModelYearLine(std::string& out, const DecodeResult& r) {
    out += "Model Year: ";
    out += r.ModelYearCode;
    out += " - ";
    out += r.ModelYear;
    if (r.YearFromOption) out += " (user-asserted via --year)";
    if (r.YearAmbiguous) {
        out += "  (30-year cycle not resolvable from this VIN alone";
        const size_t p = r.ModelYear.find(" or ");
        if (p != std::string::npos) {
            out += " - pass --year ";
            out.append(r.ModelYear, 0, p);
            out += " or --year ";
            out.append(r.ModelYear, p + 4, std::string::npos);
            out += " if known)";
        } else {
            out += " - verify)";
        }
    }
    out += '\n';
}

// With more than one variant, an optional common line is followed by the indented summary and each
// variant. With one or none, the single Fluids text is shown, and only if it is not empty.
void appendFluidLines(std::string& out, const DecodeResult& r) {
    if (r.FluidVariants > 1) {
        if (r.FluidsCommon.empty()) {
            out += "Fluids [ETK]:\n";
        } else {
            line(out, {"Fluids [ETK]: ", r.FluidsCommon});
        }
        line(out, {"  ", r.FluidVariantSummary});
        for (const std::string& entry : r.FluidVariantLines) line(out, {"  ", entry});
    } else if (!r.Fluids.empty()) {
        line(out, {"Fluids [ETK]: ", r.Fluids});
    }
}

// Used for BMW and for every structural decode. The BMW block replaces the vPIC and VDS lines, and
// it prints the vPIC lines itself at its end.
void appendOtherLayouts(std::string& out, const DecodeResult& r, const StringMap& seriesNames,
                        const StringMap& glossary) {
    out += "\n--- DECODED INFORMATION ---\n\n";
    line(out, {"World Manufacturer: ", r.WMI, " - ", r.WMI_Desc});
    line(out, {"Vehicle Type: ", r.VehicleType_Desc});
    if (r.Period == "BMW (ISO 3779)") {
        appendBmwBlock(out, r, seriesNames);
    } else {
        appendVpicLines(out, r);
        line(out, {"VDS (positions 4-7): ", r.Series, " - ", r.Series_Desc});
    }
    line(out, {"Variant Code (position 8): ", r.Engine, " - ", r.Engine_Desc});
    // A restraint-only variant text already carries the restraint.
    if (!r.VpicRestraint.empty() && !r.Engine_Desc.starts_with("restraint system [vPIC]: ")) {
        line(out, {"Restraint (position 8) [vPIC]: ", r.VpicRestraint});
    }
    appendCheckDigitLine(out, r);
    appendModelYearLine(out, r);
    if (!r.ProductionDate.empty()) line(out, {"Production: ", r.ProductionDate});
    appendFluidLines(out, r);
    if (!r.FluidsNote.empty()) line(out, {"Fluids note: ", r.FluidsNote});
    if (!r.EquipmentHuman.empty()) {
        line(out, {"Equipment [ETK]: ", r.EquipmentHuman});
        if (r.EquipmentMultiName) {
            out += "Equipment note: codes marked * carry more than one catalog name; the most-referenced one is shown\n";
        }
    }
    // glossaryScanText gathers the result's text and glossaryItems matches it against the map; an
    // empty match adds no line.
    const std::string items = glossaryItems(glossaryScanText(r), glossary);
    if (!items.empty()) line(out, {"Glossary [abk]: ", items});
    line(out, {"Assembly Plant: ", r.Plant, " - ", r.Plant_Desc});
    line(out, {"Sequence Number: ", r.Sequence});
    if (!r.Note.empty()) line(out, {"Note: ", r.Note});
}

}  // namespace

// These are exact matches. They must stay identical to the period texts the Ford decoders write,
// or a Ford result falls into the other-makes layout.
bool isFordPeriod(const std::string& period) {
    return period == "1980" || period == "1981-1986" || period == "1987-1996 (including 1997-98 F250 HD and F350)" ||
           period == "1999+";
}

// An invalid result gets only the notice line, with no banner and no closing rule.
void appendReport(std::string& out, const DecodeResult& r, const StringMap& seriesNames, const StringMap& glossary) {
    if (r.Period == "Invalid") {
        out += "Invalid VIN format. Please enter a valid VIN.\n";
        return;
    }
    out += "\n========== VIN DECODER RESULTS ==========\n\n";
    line(out, {"VIN: ", r.VIN});
    line(out, {"Make: ", r.Make});
    // Only a Ford decoder writes a Ford period; a structural decode whose
    // vPIC make is Ford keeps its vPIC lines in the other-makes layout.
    if (isFordPeriod(r.Period)) {
        appendFordLayout(out, r);
    } else {
        appendOtherLayouts(out, r, seriesNames, glossary);
    }
    out += ClosingRule;
}

// Cuts after each '\n' and keeps it, and a last piece without one is written as is. Example:
// "a\nb" writes "a\n", flushes, then writes "b" and flushes. Empty text writes nothing.
void writeFlushedLines(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        std::cout.write(text.data() + start, static_cast<std::streamsize>(end - start));
        std::cout.flush();
        start = end;
    }
}

void Decoder::printReport(const DecodeResult& result) const {
    std::string text;
    // A typical report fits in this space, so the appends rarely reallocate.
    text.reserve(2048);
    appendReport(text, result, BmwSeriesNames, BmwGlossary);
    writeFlushedLines(text);
}
