// Fluid capacities of the type code: the rows that fit the production month,
// engine and transmission; one line for a single match, a comparison of the
// columns for several.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bmw/fluid_text.h"
#include "bmw/steps.h"
#include "tables/decoder.h"

namespace {

// Only these five columns can enter the common capacities line. Transmission, gearbox model,
// engine, window and note never do.
bool isCapacityLabel(const char* label) {
    static const char* const Labels[] = {"engine oil", "gearbox", "rear axle", "coolant", "brake fluid"};
    for (const char* capacity : Labels) {
        if (std::strcmp(label, capacity) == 0) return true;
    }
    return false;
}

// Keeps the rows the test accepts, unless that would keep none.
template <typename Keep>
void narrowUnlessEmpty(std::vector<const FluidRow*>& candidates, Keep keep) {
    // A test that rejects every row leaves the candidates as they were, so a mismatched engine or
    // transmission never empties the selection.
    std::vector<const FluidRow*> kept;
    for (const FluidRow* row : candidates) {
        if (keep(*row)) kept.push_back(row);
    }
    if (!kept.empty()) candidates = std::move(kept);
}

}  // namespace

// Values are YYYYMM, and 0 or below marks an open end, so 201507 gives "2015/07".
std::string Decoder::formatYearMonth(int32_t value) {
    if (value < 1) return "open";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d", value / 100, value % 100);
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

// With a production month of 0 or below, every row stays a candidate. Otherwise a row stays when
// its window holds the month, a ToYearMonth below 1 meaning open-ended. For month 201806, a row
// 201703-201902 is kept and a row 201903-open is dropped. The engine and then the transmission
// narrow the result further, but only while two or more rows remain.
std::vector<const FluidRow*> Decoder::selectFluidRows(const std::vector<FluidRow>& rows, int32_t productionMonth,
                                                      const std::string& engine, const std::string& transmission) {
    std::vector<const FluidRow*> candidates;
    for (const FluidRow& row : rows) {
        if (productionMonth > 0) {
            const bool afterStart = row.FromYearMonth <= productionMonth;
            const bool beforeEnd = row.ToYearMonth < 1 || productionMonth <= row.ToYearMonth;
            if (!afterStart || !beforeEnd) continue;
        }
        candidates.push_back(&row);
    }
    if (candidates.size() >= 2 && !engine.empty()) {
        narrowUnlessEmpty(candidates, [&](const FluidRow& row) { return engine == textOf(row.EngineCode); });
    }
    if (candidates.size() >= 2 && !transmission.empty()) {
        char letter = 0;
        // A transmission text other than "Automatic" or "Manual" leaves the letter at 0 and skips
        // that filter.
        if (transmission == "Automatic") {
            letter = 'A';
        } else if (transmission == "Manual") {
            letter = 'M';
        }
        if (letter != 0) {
            narrowUnlessEmpty(candidates, [&](const FluidRow& row) { return textOf(row.TransmissionKind)[0] == letter; });
        }
    }
    return candidates;
}

std::string Decoder::formatFluidLine(const FluidRow& row) {
    FluidTextBuffer buffer;
    std::string line;
    appendLitres(line, buffer, "engine oil", row.EngineOilLitres);
    const std::string model = textOf(row.GearboxModel);
    const std::string gearboxLabel = model.empty() ? std::string("gearbox") : "gearbox (" + model + ")";
    appendLitres(line, buffer, gearboxLabel.c_str(), row.GearboxLitres);
    appendLitres(line, buffer, "rear axle", row.RearAxleLitres);
    if (row.CoolantNoHeatingLitres > 0 && row.CoolantWithHeatingLitres > 0) {
        std::snprintf(buffer, FluidTextBufferSize, "coolant %.2f/%.2f L (w-o/with heating)", row.CoolantNoHeatingLitres,
                      row.CoolantWithHeatingLitres);
        if (!line.empty()) line += " | ";
        line.append(buffer, strnlen(buffer, FluidTextBufferSize));
    } else {
        const double coolant = row.CoolantNoHeatingLitres > 0 ? row.CoolantNoHeatingLitres : row.CoolantWithHeatingLitres;
        appendLitres(line, buffer, "coolant", coolant);
    }
    appendLitres(line, buffer, "brake fluid", row.BrakeFluidLitres);
    return line;
}

void Decoder::describeFluidVariants(DecodeResult& result, const std::vector<const FluidRow*>& candidates,
                                    int32_t productionMonth) {
    const size_t count = candidates.size();
    // This count is written even when it is 0.
    result.FluidVariants = static_cast<int32_t>(count);
    if (count == 0) return;

    FluidTextBuffer buffer;
    std::vector<std::vector<FluidColumn>> described;
    described.reserve(count);
    for (const FluidRow* row : candidates) described.push_back(describeFluidRow(buffer, *row));

    const std::vector<FluidColumn>& first = described[0];
    const size_t columns = first.size();
    // A column differs when any row's value in it is unlike the value in the first row.
    std::vector<bool> differs(columns, false);
    for (size_t c = 0; c < columns; ++c) {
        for (size_t r = 1; r < count; ++r) {
            if (described[r][c].Value != first[c].Value) differs[c] = true;
        }
    }
    // Fixed column positions of the description.
    const size_t Transmission = 0, GearboxModel = 1, FirstValue = 2, Window = 8, Note = 9;

    std::string common;
    for (size_t c = 0; c < columns; ++c) {
        // The common line keeps only capacity columns that are equal in every row and not empty.
        if (differs[c] || first[c].Value.empty() || !isCapacityLabel(first[c].Label)) continue;
        std::string item = first[c].Value;
        // When every row has the same non-empty gearbox model, that model is folded into the item.
        // substr(7) drops the word "gearbox", so "gearbox 1.20 L" with model "ABC" becomes
        // "gearbox (ABC) 1.20 L".
        if (std::strcmp(first[c].Label, "gearbox") == 0 && !differs[GearboxModel] && !first[GearboxModel].Value.empty() &&
            item.size() >= 7) {
            item = "gearbox (" + first[GearboxModel].Value + ")" + item.substr(7);
        }
        if (!common.empty()) common += " | ";
        common += item;
    }
    result.FluidsCommon = common;

    std::string labels;
    bool anyDiffers = false;
    for (size_t c = 0; c < columns; ++c) {
        if (!differs[c]) continue;
        if (anyDiffers) labels += ", ";
        labels += first[c].Label;
        anyDiffers = true;
    }

    if (anyDiffers) {
        result.FluidVariantSummary =
            std::to_string(count) + " variants match - undetermined by VIN, differing in: " + labels;
        if (productionMonth == 0) result.FluidVariantSummary += " (production month unknown)";
        // Each row gets "[n]", then its transmission and gearbox model if either of them differs,
        // then its differing, non-empty columns from engine through window. If only engine oil
        // differs, the lines read "[1]: engine oil 5.00 L" and "[2]: engine oil 6.50 L".
        for (size_t r = 0; r < count; ++r) {
            const std::vector<FluidColumn>& row = described[r];
            std::string line(1, '[');  // appended piecewise: g++ 12 misreports "[" + string at -O2
            line += std::to_string(r + 1);
            line += ']';
            if (differs[Transmission] || differs[GearboxModel]) {
                line += " " + row[Transmission].Value;
                if (!row[GearboxModel].Value.empty()) line += " / " + row[GearboxModel].Value;
            }
            line += ":";
            bool firstValue = true;
            for (size_t c = FirstValue; c <= Window && c < columns; ++c) {
                if (!differs[c] || row[c].Value.empty()) continue;
                line += firstValue ? " " : " | ";
                line += row[c].Value;
                firstValue = false;
            }
            result.FluidVariantLines.push_back(line);
            // A row's note gets its own indented line only when the notes differ. A note shared by
            // all rows goes to FluidsNote instead.
            if (differs[Note] && !row[Note].Value.empty()) result.FluidVariantLines.push_back("    note: " + row[Note].Value);
        }
        if (!differs[Note]) result.FluidsNote = first[Note].Value;
    } else {
        // Here all ten columns are equal, so the rows cannot be told apart.
        result.FluidVariantSummary = std::to_string(count) + " identical spec rows in source (indistinguishable)";
        result.FluidsNote = first[Note].Value;
    }
    // The capacities line always comes from the first candidate, even when the rows differ.
    result.Fluids = formatFluidLine(*candidates[0]);
}

// It reads the production month, ETK engine and transmission already in the result, so it must run
// after the steps that fill them.
void applyFluids(const Decoder& decoder, const BmwWorkingValues& work, DecodeResult& result) {
    const std::vector<FluidRow>* rows = decoder.BmwFluidRows.find(work.TypeCode);
    if (rows == nullptr || rows->empty()) return;
    const int32_t productionMonth = result.ProductionYearMonth;
    const std::vector<const FluidRow*> candidates =
        Decoder::selectFluidRows(*rows, productionMonth, result.EtkEngine, result.Transmission);

    // Only the production-month filter can empty the list, and then a note is appended to any
    // earlier one.
    if (candidates.empty()) {
        if (!result.Note.empty()) result.Note += "; ";
        result.Note += std::to_string(rows->size()) +
                       " fluid spec window(s) in ETK, none matches the production month - verify VIN";
        return;
    }
    if (candidates.size() >= 2) {
        Decoder::describeFluidVariants(result, candidates, productionMonth);
        return;
    }
    const FluidRow& match = *candidates[0];
    std::string line = Decoder::formatFluidLine(match);
    // A single row with no positive capacity writes nothing and leaves FluidVariants unset.
    if (line.empty()) return;
    // With no production month, every row was a candidate, so this single match came only from the
    // engine or transmission narrowing.
    if (productionMonth == 0 && rows->size() > 1) {
        line += " (1 of " + std::to_string(rows->size()) + " date windows; production month unknown)";
    }
    result.Fluids = line;
    result.FluidsNote = textOf(match.ServiceNote);
    result.FluidVariants = 1;
}
