// The glossary scan over equipment, fluids note and fluid variant lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/glossary.h"

namespace {

// Maps glossary keys to meanings. "Qx" and "QX+T" have shapes the scan never asks for. "AL" and
// "BE" share one meaning, to show that items are kept apart by key and not by meaning.
StringMap smallGlossary() {
    StringMap m;
    m.insertFirst("QX", "alpha");
    m.insertFirst("QXR", "beta");
    m.insertFirst("ZK4", "gamma");
    m.insertFirst("MNOPQ", "delta");
    m.insertFirst("Qx", "mixed case key, never asked for");
    m.insertFirst("QX+T", "key with a plus, never asked for");
    m.insertFirst("AL", "same meaning");
    m.insertFirst("BE", "same meaning");
    return m;
}

// Fills only the three DecodeResult fields the scan reads. The result lists "KEY = meaning" items
// joined by "; ", or is empty when nothing matches.
std::string itemsFor(const std::string& equipment, const std::string& fluidsNote,
                     const std::vector<std::string>& variantLines = {}) {
    DecodeResult r;
    r.EquipmentHuman = equipment;
    r.FluidsNote = fluidsNote;
    r.FluidVariantLines = variantLines;
    return glossaryItems(glossaryScanText(r), smallGlossary());
}

// A candidate is a whole run of upper-case letters and digits. The run must not follow a letter or
// digit and must not be followed by a lower-case letter; the glossary is only asked about it if it
// is short enough. "MNOPQR" (six) is passed over, and "QX9Z" is looked up whole, not as its front
// "QX". Items appear in order of first appearance across equipment, note and variant lines, and
// each key only once.
TEST(GlossaryScan, FindsWholeUpperCaseRunsThatStandAlone) {
    struct Case {
        std::string equipment, note;
        std::vector<std::string> lines;
        std::string items;
        const char* why;
    } cases[] = {
        {"QX fitted", "", {}, "QX = alpha", "abbreviation at the very start"},
        {"4QX xQX", "", {}, "", "a run right after a digit or letter starts nothing"},
        {"(QX)", "", {}, "QX = alpha", "after punctuation"},
        {"QXR1x", "", {}, "", "run followed by a lower-case letter"},
        {"MNOPQR", "", {}, "", "a run of six is passed over whole"},
        {"QX9Z", "", {}, "", "the whole run is the candidate, not its front"},
        {"QX, QX and QX", "", {}, "QX = alpha", "listed once"},
        {"qx Qx Alpha", "", {}, "", "lower-case and capitalised words"},
        {"", "check QXR", {}, "QXR = beta", "run at the end of the scan text"},
        {"QX-ZK4", "QXR", {}, "QX = alpha; ZK4 = gamma; QXR = beta", "equipment first, then the note"},
        {"QX", "ZK4", {}, "QX = alpha; ZK4 = gamma", "equipment before fluids note"},
        {"QX", "", {"[1] A / ZK4", "[2] M / QX"}, "QX = alpha; ZK4 = gamma", "variant lines scanned, nothing repeated"},
        {"ZZ QX", "", {}, "QX = alpha", "unknown abbreviation skipped silently"},
        {"\xc3\x84QX", "", {}, "QX = alpha", "a UTF-8 byte before the run is no letter"},
        {"", "", {}, "", "empty fields: the scan text is one blank"},
        {"QX+T Qx", "", {}, "QX = alpha", "keys of other shapes are never listed"},
        {"QXQX", "", {}, "", "a run of four that the glossary lacks"},
        {"AL BE", "", {}, "AL = same meaning; BE = same meaning", "same meaning listed twice"},
        {"QX", "QX", {"    note: QX"}, "QX = alpha", "once across all three texts"},
        {"ZK", "4", {}, "", "the blank between texts keeps runs apart"},
    };
    for (const Case& c : cases) EXPECT_EQ(itemsFor(c.equipment, c.note, c.lines), c.items) << c.why;
}

// The three fields are joined with single blanks, each variant line counting as its own field.
// With all fields empty, the scan text is one blank.
TEST(GlossaryScan, ScanTextJoinsTheThreeFieldsWithBlanks) {
    DecodeResult r;
    r.EquipmentHuman = "E";
    r.FluidsNote = "N";
    r.FluidVariantLines = {"[1] a", "[2] b"};
    EXPECT_EQ(glossaryScanText(r), "E N [1] a [2] b");
    DecodeResult empty;
    EXPECT_EQ(glossaryScanText(empty), " ");
}

}  // namespace
