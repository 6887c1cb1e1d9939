// Fluid rows: year-month and litre texts, the ten columns of a row, the
// selection by month, engine and transmission, and the variant comparison.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "bmw/fluid_text.h"
#include "bmw/steps.h"
#include "tables/decoder.h"

namespace {

// Capacity value for "not given". The cases expect zero and every negative capacity to produce no
// text, so -1 is only one such value.
const double None = -1.0;

// Arguments follow FluidRow's field order: window start and end as year*100+month, engine code,
// transmission kind and gearbox model. Then come the litres of engine oil, gearbox, rear axle,
// coolant without heating, coolant with heating and brake fluid, and last the service note.
FluidRow row(int32_t from, int32_t to, const char* engine, const char* kind, const char* gearbox, double oil,
             double gear, double axle, double coolantNo, double coolantWith, double brake, const char* note) {
    return FluidRow{from, to, engine, kind, gearbox, oil, gear, axle, coolantNo, coolantWith, brake, note};
}

// The notes are compared character for character with FluidsNote, so their wording must stay
// exactly as written here.
const char Note1001[] = "Engine oil content: in case of repair plus 0,5 l (oil cooler)";
const char Note3A51Manual[] = "Final drive (rear axel), manual transmission: lifetime oil filing";
const char Note3A51Automatic[] = "Final drive (rear axel), Automatic transmission: lifetime oil filing";

// Three windows with a gap: the second ends at 198907 and the third starts at 198909, so 198908
// falls in none. Engine code, engine oil and window differ between the rows, and every other
// capacity is the same.
std::vector<FluidRow> rows1001() {
    return {row(198601, 198808, "S14 B23", "M", "Getrag 265/5", 5.0, 1.6, 1.7, 9.5, 9.5, 1.0, Note1001),
            row(198809, 198907, "S14 B23", "M", "Getrag 265/5", 4.4, 1.6, 1.7, 9.5, 9.5, 1.0, Note1001),
            row(198909, 199008, "S14 B25", "M", "Getrag 265/5", 4.4, 1.6, 1.7, 9.5, 9.5, 1.0, Note1001)};
}

// Two overlapping windows, since 201111 to 201506 lies in both. Only the first engine code is
// exactly "N20". Month 201601 lies only inside the second window, and 201103 lies in neither.
std::vector<FluidRow> rows3A51() {
    return {row(201104, 201506, "N20", "M", "GS6-17BG", 5.0, 1.3, 0.8, None, 7.0, 1.0, Note3A51Manual),
            row(201111, 201810, "N20B20O", "A", "GA8HP-45Z", 5.0, 8.5, 0.8, None, 7.6, 1.0, Note3A51Automatic)};
}

struct YearMonthCase {
    int32_t Value;
    const char* Text;
    const char* Why;
};

// Year and month come from the value as value/100 and value%100, with no range test. INT32_MAX,
// 2147483647, splits into 21474836 and 47, which is the longest text the formatter must hold.
const YearMonthCase YearMonthCases[] = {
    {198601, "1986/01", "month zero-padded"},
    {198709, "1987/09", "September 1987"},
    {201307, "2013/07", "ordinary month"},
    {5, "0000/05", "year zero-padded to four digits"},
    {199013, "1990/13", "month taken without a range test"},
    {1, "0000/01", "smallest value that is not open"},
    {0, "open", "zero is an open bound"},
    {-201307, "open", "negative is an open bound"},
    {INT32_MAX, "21474836/47", "longest text fits its buffer"},
};

TEST(BmwFluidText, YearMonthIsFourDigitYearSlashTwoDigitMonthOrOpen) {
    for (const YearMonthCase& c : YearMonthCases) EXPECT_EQ(Decoder::formatYearMonth(c.Value), c.Text) << c.Why;
}

struct LitresCase {
    const char* Label;
    double Litres;
    const char* Text;
    const char* Why;
};

const LitresCase LitresCases[] = {
    {"engine oil", 4.0, "engine oil 4.00 L", "two decimals"},
    {"gearbox", 1.15, "gearbox 1.15 L", "two decimals kept"},
    {"engine oil", 4.254, "engine oil 4.25 L", "third decimal dropped"},
    {"engine oil", 4.25, "engine oil 4.25 L", "equal to the rounded value"},
    {"brake fluid", 2.0, "brake fluid 2.00 L", "brake fluid"},
    {"rear axle", 0.0, "", "zero is not given"},
    {"rear axle", -1.0, "", "negative is not given"},
};

// One buffer serves every case, so each call has to replace what the previous one left. The zero
// and negative cases check that an earlier text does not remain.
TEST(BmwFluidText, LitresAreLabelValueAndUnitOrEmpty) {
    FluidTextBuffer buffer;
    for (const LitresCase& c : LitresCases) EXPECT_EQ(formatLitres(buffer, c.Label, c.Litres), c.Text) << c.Why;
}

// A 120-character label comes back as 95 characters, so the text is cut at that length and the
// value and unit after the label are lost. appendLitres adds the separator and then the already
// cut text.
TEST(BmwFluidText, LongLitreTextIsCutToWhatTheBufferHolds) {
    FluidTextBuffer buffer;
    const std::string label(120, 'x');
    const std::string text = formatLitres(buffer, label.c_str(), 1.0);
    EXPECT_EQ(text, std::string(95, 'x'));
    std::string line = "engine oil 1.00 L";
    appendLitres(line, buffer, label.c_str(), 1.0);
    EXPECT_EQ(line, "engine oil 1.00 L | " + std::string(95, 'x'));
}

// A value that is not given leaves the line untouched, and the " | " separator is written only
// when the line already holds text.
TEST(BmwFluidText, AppendLitresSeparatesOnlyAfterTheFirstItem) {
    FluidTextBuffer buffer;
    std::string line;
    appendLitres(line, buffer, "gearbox", -1.0);
    EXPECT_EQ(line, "");
    appendLitres(line, buffer, "gearbox", 1.9);
    EXPECT_EQ(line, "gearbox 1.90 L");
    appendLitres(line, buffer, "brake fluid", 1.0);
    EXPECT_EQ(line, "gearbox 1.90 L | brake fluid 1.00 L");
}

std::vector<std::string> valuesOf(const FluidRow& r) {
    FluidTextBuffer buffer;
    std::vector<std::string> values;
    for (const FluidColumn& c : describeFluidRow(buffer, r)) values.push_back(c.Value);
    return values;
}

// Coolant with both circuits is written as without/with in one item. The window joins both bounds
// in year/month form, so 198709 and 198806 give "1987/09-1988/06".
TEST(BmwFluidText, RowGivesTenLabelledColumnsInFixedOrder) {
    FluidTextBuffer buffer;
    const FluidRow r = row(198709, 198806, "M10 B18", "M", "Schongang", 4.0, 1.15, 0.9, 7.0, 7.2, 1.0, "");
    const std::vector<FluidColumn> columns = describeFluidRow(buffer, r);
    ASSERT_EQ(columns.size(), 10u);
    const std::vector<std::string> expectedLabels = {"transmission", "gearbox model", "engine", "engine oil",
                                                     "gearbox", "rear axle", "coolant", "brake fluid", "window",
                                                     "note"};
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(columns[i].Label, expectedLabels[i]);
    const std::vector<std::string> expected = {"M", "Schongang", "M10 B18", "engine oil 4.00 L", "gearbox 1.15 L",
                                               "rear axle 0.90 L", "coolant 7.00/7.20 L (w-o/with heating)",
                                               "brake fluid 1.00 L", "window 1987/09-1988/06", ""};
    EXPECT_EQ(valuesOf(r), expected);
}

struct ColumnCase {
    FluidRow Row;
    size_t Column;
    const char* Value;
    const char* Why;
};

// Column indexes into the ten are 0 transmission, 1 gearbox model, 2 engine, 5 rear axle, 6
// coolant, 8 window and 9 note. The transmission column takes only the first character of the
// kind, so "Automatic" gives "A".
const ColumnCase ColumnCases[] = {
    {row(198709, 198806, "M10", "M", "S", 4.0, 1.0, -1.0, 7.0, 7.2, 1.0, ""), 5, "", "rear axle -1 not given"},
    {row(198709, 198806, "M10", "M", "S", 4.0, 1.0, 0.0, 7.0, 7.2, 1.0, ""), 5, "", "rear axle 0 not given"},
    {row(198709, 198806, "M10", "M", "S", 4.0, 1.0, 1.0, None, 9.5, 1.0, ""), 6, "coolant 9.50 L",
     "coolant with heating only"},
    {row(198709, 198806, "M10", "M", "S", 4.0, 1.0, 1.0, 8.0, None, 1.0, ""), 6, "coolant 8.00 L",
     "coolant without heating only"},
    {row(198709, 198806, "M10", "M", "S", 4.0, 1.0, 1.0, None, None, 1.0, ""), 6, "", "no coolant"},
    {row(199509, 0, "M10", "M", "S", 4.0, 1.0, 1.0, None, None, 1.0, ""), 8, "window 1995/09-open", "open end"},
    {row(0, -1, "M10", "M", "S", 4.0, 1.0, 1.0, None, None, 1.0, ""), 8, "window open-open", "both ends open"},
    {row(198709, 198806, "M10", "", "S", 4.0, 1.0, 1.0, None, None, 1.0, ""), 0, "",
     "empty transmission kind gives an empty value"},
    {row(198709, 198806, "M10", "Automatic", "S", 4.0, 1.0, 1.0, None, None, 1.0, ""), 0, "A",
     "first character of the kind"},
    {row(198709, 198806, "", "M", "", 4.0, 1.0, 1.0, None, None, 1.0, "x"), 1, "", "empty gearbox model"},
    {row(198709, 198806, "", "M", "", 4.0, 1.0, 1.0, None, None, 1.0, "x"), 2, "", "empty engine"},
    {row(198709, 198806, "", "M", "", 4.0, 1.0, 1.0, None, None, 1.0, "x"), 9, "x", "note copied"},
};

TEST(BmwFluidText, ColumnValuesFollowTheirRules) {
    for (const ColumnCase& c : ColumnCases) {
        const std::vector<std::string> values = valuesOf(c.Row);
        ASSERT_EQ(values.size(), 10u) << c.Why;
        EXPECT_EQ(values[c.Column], c.Value) << c.Why;
        // An empty kind must yield an empty string, not a string holding a single '\0' taken as
        // the first character.
        if (c.Column == 0) {
            EXPECT_EQ(values[0].find('\0'), std::string::npos) << c.Why;
        }
    }
}

// A single circuit prints as "coolant 7.00 L" whichever circuit holds it, so the variant
// comparison sees these rows as equal in that column.
TEST(BmwFluidText, CoolantFromEitherCircuitAloneCompareEqual) {
    const FluidRow noHeating = row(198709, 198806, "M10", "M", "S", 4.0, 1.0, 1.0, 7.0, None, 1.0, "");
    const FluidRow withHeating = row(198709, 198806, "M10", "M", "S", 4.0, 1.0, 1.0, None, 7.0, 1.0, "");
    EXPECT_EQ(valuesOf(noHeating)[6], valuesOf(withHeating)[6]);
}

// Items come in the order engine oil, gearbox, rear axle, coolant, brake fluid. The gearbox model
// goes in parentheses in the gearbox label, and coolant with -1 and 13.0 prints only the 13.00 L
// circuit.
TEST(BmwFluidLine, ItemsInOrderWithGearboxModelInItsLabel) {
    const FluidRow r = row(201001, 201512, "N57", "A", "GA8HP-70Z", 6.5, 8.5, 1.2, -1.0, 13.0, 1.0, "");
    EXPECT_EQ(Decoder::formatFluidLine(r),
              "engine oil 6.50 L | gearbox (GA8HP-70Z) 8.50 L | rear axle 1.20 L | coolant 13.00 L | brake fluid "
              "1.00 L");
}

struct LineCase {
    FluidRow Row;
    const char* Line;
    const char* Why;
};

// The model is written only together with a gearbox capacity, and the separator only between two
// written items. A row with no capacity gives an empty line.
const LineCase LineCases[] = {
    {row(1, 2, "E", "M", "G1", None, 1.9, None, None, None, 1.0, ""), "gearbox (G1) 1.90 L | brake fluid 1.00 L",
     "no engine oil: no leading separator"},
    {row(1, 2, "E", "M", "", 5.0, 1.9, None, None, None, None, ""), "engine oil 5.00 L | gearbox 1.90 L",
     "empty gearbox model: plain label"},
    {row(1, 2, "E", "M", "G1", 5.0, None, None, None, None, None, ""), "engine oil 5.00 L",
     "no gearbox capacity: model not written"},
    {row(1, 2, "E", "M", "G1", None, None, None, 7.0, 8.5, None, ""), "coolant 7.00/8.50 L (w-o/with heating)",
     "both coolant circuits"},
    {row(1, 2, "E", "M", "G1", None, None, None, 7.0, None, None, ""), "coolant 7.00 L", "one coolant circuit"},
    {row(1, 2, "E", "M", "G1", None, None, None, None, None, None, ""), "", "no capacity at all"},
    {row(201309, 202010, "IB1P23M", "A", "GE1B130H", None, 0.5, None, None, None, 1.0, ""),
     "gearbox (GE1B130H) 0.50 L | brake fluid 1.00 L", "1Z21: only gearbox and brake fluid"},
};

TEST(BmwFluidLine, LineLeavesOutWhatIsNotGiven) {
    for (const LineCase& c : LineCases) EXPECT_EQ(Decoder::formatFluidLine(c.Row), c.Line) << c.Why;
}

// Indexes of the rows that remain, in table order.
std::vector<size_t> selected(const std::vector<FluidRow>& rows, int32_t month, const std::string& engine,
                             const std::string& transmission) {
    // Subtracting rows.data() turns each returned pointer back into a table index. This works
    // because selectFluidRows returns pointers into the vector it is given.
    std::vector<size_t> kept;
    for (const FluidRow* r : Decoder::selectFluidRows(rows, month, engine, transmission)) {
        kept.push_back(static_cast<size_t>(r - rows.data()));
    }
    return kept;
}

// Both bounds are inclusive, and a one-month window matches only that month. An end of zero or
// below is open, so 209912 still matches, while the start still excludes earlier months.
TEST(BmwFluidSelection, WindowBoundsAreInclusiveAndOpenEndsStayOpen) {
    const std::vector<FluidRow> window = {row(201204, 201307, "E", "M", "G", 1, 1, 1, 1, 1, 1, "")};
    EXPECT_EQ(selected(window, 201204, "", ""), std::vector<size_t>{0});
    EXPECT_EQ(selected(window, 201305, "", ""), std::vector<size_t>{0});
    EXPECT_EQ(selected(window, 201307, "", ""), std::vector<size_t>{0});
    EXPECT_EQ(selected(window, 201203, "", ""), std::vector<size_t>{});
    EXPECT_EQ(selected(window, 201308, "", ""), std::vector<size_t>{});
    const std::vector<FluidRow> open = {row(201204, 0, "E", "M", "G", 1, 1, 1, 1, 1, 1, ""),
                                        row(201204, -5, "E", "M", "G", 1, 1, 1, 1, 1, 1, "")};
    EXPECT_EQ(selected(open, 209912, "", ""), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(selected(open, 201203, "", ""), std::vector<size_t>{});
    const std::vector<FluidRow> oneMonth = {row(198001, 198001, "E", "M", "G", 1, 1, 1, 1, 1, 1, "")};
    EXPECT_EQ(selected(oneMonth, 198001, "", ""), std::vector<size_t>{0});
    EXPECT_EQ(selected(oneMonth, 198002, "", ""), std::vector<size_t>{});
}

// Month 198908 lies in the gap of 1001 and leaves nothing, and month 0 applies no window at all.
// For 3A51 with month 0, the engine step keeps only the exact "N20" row. At 201601 only the
// N20B20O row is left in the window, and since no remaining row is "N20", the engine step keeps
// it.
TEST(BmwFluidSelection, RowsOf1001And3A51) {
    const std::vector<FluidRow> r1001 = rows1001();
    EXPECT_EQ(selected(r1001, 198808, "S14", "Manual"), std::vector<size_t>{0});
    EXPECT_EQ(selected(r1001, 198809, "S14", "Manual"), std::vector<size_t>{1});
    EXPECT_EQ(selected(r1001, 198908, "S14", "Manual"), std::vector<size_t>{});
    // No row's engine is exactly "S14", so the engine step keeps all three.
    EXPECT_EQ(selected(r1001, 0, "S14", "Manual"), (std::vector<size_t>{0, 1, 2}));
    const std::vector<FluidRow> r3A51 = rows3A51();
    EXPECT_EQ(selected(r3A51, 0, "N20", "N"), std::vector<size_t>{0});
    EXPECT_EQ(selected(r3A51, 201601, "N20", "N"), std::vector<size_t>{1});
    EXPECT_EQ(selected(r3A51, 201103, "N20", "N"), std::vector<size_t>{});
}

// Each step narrows only when at least one row would remain. The engine must equal the row's code
// exactly, case included. "Automatic" keeps kind "A" and "Manual" keeps kind "M", and any other
// word, such as "N" or lower-case "automatic", leaves the rows as they are.
TEST(BmwFluidSelection, EngineAndTransmissionNarrowOnlyWhenSomethingRemains) {
    const std::vector<FluidRow> rows = {row(1, 0, "B47D20U", "M", "G", 1, 1, 1, 1, 1, 1, ""),
                                        row(1, 0, "B47", "A", "G", 1, 1, 1, 1, 1, 1, ""),
                                        row(1, 0, "B47", "M", "G", 1, 1, 1, 1, 1, 1, "")};
    EXPECT_EQ(selected(rows, 0, "B47", ""), (std::vector<size_t>{1, 2})) << "engine keeps equal codes";
    EXPECT_EQ(selected(rows, 0, "b47", ""), (std::vector<size_t>{0, 1, 2})) << "engine is case-sensitive";
    // Engine X99 matches no row, so all three rows pass to the transmission step, which keeps the
    // two "M" rows.
    EXPECT_EQ(selected(rows, 0, "X99", "Manual"), (std::vector<size_t>{0, 2})) << "unknown engine keeps all";
    EXPECT_EQ(selected(rows, 0, "B47", "Automatic"), std::vector<size_t>{1}) << "then transmission";
    EXPECT_EQ(selected(rows, 0, "B47", "Manual"), std::vector<size_t>{2});
    EXPECT_EQ(selected(rows, 0, "B47", "automatic"), (std::vector<size_t>{1, 2})) << "only the exact words";
    EXPECT_EQ(selected(rows, 0, "B47", "N"), (std::vector<size_t>{1, 2})) << "N does not narrow";
    const std::vector<FluidRow> manualOnly = {row(1, 0, "E", "M", "G", 1, 1, 1, 1, 1, 1, ""),
                                              row(1, 0, "E", "", "G", 1, 1, 1, 1, 1, 1, "")};
    EXPECT_EQ(selected(manualOnly, 0, "", "Automatic"), (std::vector<size_t>{0, 1})) << "no A row keeps all";
    // Only the "M" row survives "Manual"; the row with an empty kind does not match it.
    EXPECT_EQ(selected(manualOnly, 0, "", "Manual"), std::vector<size_t>{0}) << "empty kind never matches";
    const std::vector<FluidRow> single = {row(1, 0, "M54", "M", "G", 1, 1, 1, 1, 1, 1, "")};
    EXPECT_EQ(selected(single, 0, "N20", "Automatic"), std::vector<size_t>{0}) << "a single row is never narrowed";
}

// Each test gets a fresh Decoder. run registers the rows under the type code, fills the result
// fields the step reads (month, ETK engine, transmission, earlier note) and returns the result
// applyFluids wrote. Calling run twice with one code registers the same rows again; the tests do
// so only with identical rows, so which insert counts does not change the outcome.
class BmwFluidStep : public ::testing::Test {
protected:
    DecodeResult run(const char* typeCode, const std::vector<FluidRow>& rows, int32_t month, const char* engine,
                     const char* transmission, const char* note = "") {
        d.BmwFluidRows.insertFirst(typeCode, rows);
        BmwWorkingValues work;
        work.TypeCode = typeCode;
        DecodeResult r;
        r.ProductionYearMonth = month;
        r.EtkEngine = engine;
        r.Transmission = transmission;
        r.Note = note;
        applyFluids(d, work, r);
        return r;
    }
    Decoder d;
};

// With month 0 all three rows remain. FluidsCommon takes the items equal in all rows, and the
// summary names the differing columns in column order and adds the unknown-month remark. Each
// numbered line lists only the differing values. FluidsNote is filled because the note is the same
// in all rows, Fluids holds the first row's full line, and Note stays empty.
TEST_F(BmwFluidStep, ThreeVariantsOf1001WithoutProductionMonth) {
    const DecodeResult r = run("ZZF1", rows1001(), 0, "S14", "Manual");
    EXPECT_EQ(r.FluidVariants, 3);
    EXPECT_EQ(r.FluidsCommon,
              "gearbox (Getrag 265/5) 1.60 L | rear axle 1.70 L | coolant 9.50/9.50 L (w-o/with heating) | brake "
              "fluid 1.00 L");
    EXPECT_EQ(r.FluidVariantSummary,
              "3 variants match - undetermined by VIN, differing in: engine, engine oil, window (production month "
              "unknown)");
    const std::vector<std::string> lines = {"[1]: S14 B23 | engine oil 5.00 L | window 1986/01-1988/08",
                                            "[2]: S14 B23 | engine oil 4.40 L | window 1988/09-1989/07",
                                            "[3]: S14 B25 | engine oil 4.40 L | window 1989/09-1990/08"};
    EXPECT_EQ(r.FluidVariantLines, lines);
    EXPECT_EQ(r.FluidsNote, Note1001);
    EXPECT_EQ(r.Fluids,
              "engine oil 5.00 L | gearbox (Getrag 265/5) 1.60 L | rear axle 1.70 L | coolant 9.50/9.50 L (w-o/with "
              "heating) | brake fluid 1.00 L");
    EXPECT_EQ(r.Note, "");
}

// 198808 is the last month of the first window, so one row remains and no variant lines are
// written.
TEST_F(BmwFluidStep, SingleMatchOf1001InItsWindow) {
    const DecodeResult r = run("ZZF2", rows1001(), 198808, "S14", "Manual");
    EXPECT_EQ(r.Fluids,
              "engine oil 5.00 L | gearbox (Getrag 265/5) 1.60 L | rear axle 1.70 L | coolant 9.50/9.50 L (w-o/with "
              "heating) | brake fluid 1.00 L");
    EXPECT_EQ(r.FluidsNote, Note1001);
    EXPECT_EQ(r.FluidVariants, 1);
    EXPECT_TRUE(r.FluidVariantLines.empty());
}

// When rows exist but none covers the month, the note reports how many windows there are, Fluids
// stays empty and no variant is counted. An existing note is kept and joined with "; ".
TEST_F(BmwFluidStep, MonthBetweenWindowsGivesTheNote) {
    const DecodeResult r = run("ZZF3", rows1001(), 198908, "S14", "Manual");
    EXPECT_EQ(r.Note, "3 fluid spec window(s) in ETK, none matches the production month - verify VIN");
    EXPECT_EQ(r.Fluids, "");
    EXPECT_EQ(r.FluidVariants, 0);
    const DecodeResult joined = run("ZZF3", rows1001(), 198908, "S14", "Manual", "earlier");
    EXPECT_EQ(joined.Note, "earlier; 3 fluid spec window(s) in ETK, none matches the production month - verify VIN");
}

// With month 0 the engine leaves one of two rows, so the line is marked as 1 of 2 date windows.
// With a known month inside one window, no such remark is added.
TEST_F(BmwFluidStep, EngineNarrows3A51ToOneOfTwoWindows) {
    const DecodeResult r = run("ZZF4", rows3A51(), 0, "N20", "N");
    EXPECT_EQ(r.Fluids,
              "engine oil 5.00 L | gearbox (GS6-17BG) 1.30 L | rear axle 0.80 L | coolant 7.00 L | brake fluid 1.00 L "
              "(1 of 2 date windows; production month unknown)");
    EXPECT_EQ(r.FluidsNote, Note3A51Manual);
    EXPECT_EQ(r.FluidVariants, 1);
    const DecodeResult later = run("ZZF4", rows3A51(), 201601, "N20", "N");
    EXPECT_EQ(later.Fluids,
              "engine oil 5.00 L | gearbox (GA8HP-45Z) 8.50 L | rear axle 0.80 L | coolant 7.60 L | brake fluid 1.00 L");
    EXPECT_EQ(later.FluidsNote, Note3A51Automatic);
    const DecodeResult early = run("ZZF4", rows3A51(), 201103, "N20", "N");
    EXPECT_EQ(early.Note, "2 fluid spec window(s) in ETK, none matches the production month - verify VIN");
}

// With a single row in the table there is no other window, so month 0 adds no remark.
TEST_F(BmwFluidStep, OneRowAndNoMonthHasNoWindowRemark) {
    const DecodeResult r = run("ZZF5", {row(1, 2, "E", "M", "G", 5.0, None, None, None, None, None, "n")}, 0, "", "");
    EXPECT_EQ(r.Fluids, "engine oil 5.00 L");
    EXPECT_EQ(r.FluidsNote, "n");
}

// A single match whose line would be empty writes no fluids, no note and a variant count of 0,
// even though the row has a note.
TEST_F(BmwFluidStep, SingleMatchWithoutCapacitiesWritesNothing) {
    const DecodeResult r =
        run("ZZF6", {row(1, 2, "E", "M", "G", None, None, None, None, None, None, "n")}, 0, "", "");
    EXPECT_EQ(r.Fluids, "");
    EXPECT_EQ(r.FluidsNote, "");
    EXPECT_EQ(r.FluidVariants, 0);
}

// Neither a type code without rows nor one registered with an empty list produces the none-matches
// note, since there is no window to report.
TEST_F(BmwFluidStep, TypeCodeWithoutRowsWritesNothing) {
    BmwWorkingValues work;
    work.TypeCode = "ZZF7";
    DecodeResult r;
    r.ProductionYearMonth = 201001;
    applyFluids(d, work, r);
    EXPECT_EQ(r.Fluids, "");
    EXPECT_EQ(r.FluidsNote, "");
    EXPECT_EQ(r.FluidVariants, 0);
    EXPECT_EQ(r.Note, "");
    d.BmwFluidRows.insertFirst("ZZF8", std::vector<FluidRow>{});
    work.TypeCode = "ZZF8";
    applyFluids(d, work, r);
    EXPECT_EQ(r.Note, "");
}

// describeFluidVariants is called with the remaining rows and month 0. When transmission or
// gearbox model differ, each header shows kind / model. A differing note goes on its own indented
// line, and FluidsNote stays empty. Fluids still takes the first row.
TEST(BmwFluidVariants, TransmissionVariantsWithNotes) {
    const std::vector<FluidRow> rows = {
        row(201011, 201505, "N47", "M", "GS6-53DG", 5.2, 1.9, None, None, 5.4, 1.0,
            "Manual transmission: lifetime oil filing"),
        row(201103, 201505, "N47", "A", "GA6F21WA", 5.2, 4.5, None, None, 5.4, 1.0,
            "Automatic transmission: lifetime oil filing")};
    DecodeResult r;
    Decoder::describeFluidVariants(r, {&rows[0], &rows[1]}, 0);
    EXPECT_EQ(r.FluidVariants, 2);
    EXPECT_EQ(r.FluidsCommon, "engine oil 5.20 L | coolant 5.40 L | brake fluid 1.00 L");
    EXPECT_EQ(r.FluidVariantSummary,
              "2 variants match - undetermined by VIN, differing in: transmission, gearbox model, gearbox, window, "
              "note (production month unknown)");
    const std::vector<std::string> lines = {"[1] M / GS6-53DG: gearbox 1.90 L | window 2010/11-2015/05",
                                            "    note: Manual transmission: lifetime oil filing",
                                            "[2] A / GA6F21WA: gearbox 4.50 L | window 2011/03-2015/05",
                                            "    note: Automatic transmission: lifetime oil filing"};
    EXPECT_EQ(r.FluidVariantLines, lines);
    EXPECT_EQ(r.FluidsNote, "");
    EXPECT_EQ(r.Fluids, "engine oil 5.20 L | gearbox (GS6-53DG) 1.90 L | coolant 5.40 L | brake fluid 1.00 L");
}

// Rows equal in every column give the indistinguishable summary and no lines. FluidsCommon keeps
// the gearbox model because every row shares it.
TEST(BmwFluidVariants, IdenticalRowsAreIndistinguishable) {
    const FluidRow same = row(200509, 200703, "M54", "M", "GS6-37BZ", 6.5, 1.9, 1.1, None, 8.5, 1.0, "shared");
    const std::vector<FluidRow> rows = {same, same};
    DecodeResult r;
    Decoder::describeFluidVariants(r, {&rows[0], &rows[1]}, 0);
    EXPECT_EQ(r.FluidVariantSummary, "2 identical spec rows in source (indistinguishable)");
    EXPECT_TRUE(r.FluidVariantLines.empty());
    EXPECT_EQ(r.FluidsCommon,
              "engine oil 6.50 L | gearbox (GS6-37BZ) 1.90 L | rear axle 1.10 L | coolant 8.50 L | brake fluid 1.00 L");
    EXPECT_EQ(r.FluidsNote, "shared");
}

// Each block changes one column of base. A known month (200601) drops the unknown-month remark,
// and an empty note gives no note line. A transmission difference alone still shows the kind /
// model header. A gearbox model difference removes the model from the common gearbox item although
// the capacity is the same. A capacity that is not given leaves a bare header.
TEST(BmwFluidVariants, DifferencesOnlyInNoteOrWindowOrTransmission) {
    const FluidRow base = row(200509, 200703, "M54", "M", "GS6-37BZ", 6.5, 1.9, 1.1, None, 8.5, 1.0, "a");
    FluidRow otherNote = base;
    otherNote.ServiceNote = "";
    FluidRow thirdNote = base;
    thirdNote.ServiceNote = "c";
    {
        const std::vector<FluidRow> rows = {base, otherNote, thirdNote};
        DecodeResult r;
        Decoder::describeFluidVariants(r, {&rows[0], &rows[1], &rows[2]}, 200601);
        EXPECT_EQ(r.FluidVariantSummary, "3 variants match - undetermined by VIN, differing in: note");
        const std::vector<std::string> lines = {"[1]:", "    note: a", "[2]:", "[3]:", "    note: c"};
        EXPECT_EQ(r.FluidVariantLines, lines);
        EXPECT_EQ(r.FluidsNote, "");
    }
    {
        FluidRow later = base;
        later.FromYearMonth = 200704;
        later.ToYearMonth = 200812;
        const std::vector<FluidRow> rows = {base, later};
        DecodeResult r;
        Decoder::describeFluidVariants(r, {&rows[0], &rows[1]}, 0);
        const std::vector<std::string> lines = {"[1]: window 2005/09-2007/03", "[2]: window 2007/04-2008/12"};
        EXPECT_EQ(r.FluidVariantLines, lines);
        EXPECT_EQ(r.FluidsNote, "a");
    }
    {
        FluidRow automatic = base;
        automatic.TransmissionKind = "A";
        const std::vector<FluidRow> rows = {base, automatic};
        DecodeResult r;
        Decoder::describeFluidVariants(r, {&rows[0], &rows[1]}, 0);
        const std::vector<std::string> lines = {"[1] M / GS6-37BZ:", "[2] A / GS6-37BZ:"};
        EXPECT_EQ(r.FluidVariantLines, lines);
    }
    {
        FluidRow otherModel = base;
        otherModel.GearboxModel = "GS6-53DZ";
        const std::vector<FluidRow> rows = {base, otherModel};
        DecodeResult r;
        Decoder::describeFluidVariants(r, {&rows[0], &rows[1]}, 0);
        EXPECT_EQ(r.FluidsCommon,
                  "engine oil 6.50 L | gearbox 1.90 L | rear axle 1.10 L | coolant 8.50 L | brake fluid 1.00 L");
        const std::vector<std::string> lines = {"[1] M / GS6-37BZ:", "[2] M / GS6-53DZ:"};
        EXPECT_EQ(r.FluidVariantLines, lines);
    }
    {
        FluidRow noAxle = base;
        noAxle.RearAxleLitres = None;
        FluidRow otherAxle = base;
        otherAxle.RearAxleLitres = 1.7;
        const std::vector<FluidRow> rows = {base, noAxle, otherAxle};
        DecodeResult r;
        Decoder::describeFluidVariants(r, {&rows[0], &rows[1], &rows[2]}, 0);
        const std::vector<std::string> lines = {"[1]: rear axle 1.10 L", "[2]:", "[3]: rear axle 1.70 L"};
        EXPECT_EQ(r.FluidVariantLines, lines);
    }
}

// Fluids is built from the first row only, so an empty first line leaves it empty although the
// second row has engine oil. Both rows still count as variants.
TEST(BmwFluidVariants, FirstRowWithoutCapacitiesLeavesFluidsEmpty) {
    const std::vector<FluidRow> rows = {row(1, 2, "E", "M", "G", None, None, None, None, None, None, ""),
                                        row(1, 2, "E", "M", "G", 5.0, None, None, None, None, None, "")};
    DecodeResult r;
    Decoder::describeFluidVariants(r, {&rows[0], &rows[1]}, 0);
    EXPECT_EQ(r.Fluids, "");
    EXPECT_EQ(r.FluidVariants, 2);
    EXPECT_EQ(r.FluidVariantLines, (std::vector<std::string>{"[1]:", "[2]: engine oil 5.00 L"}));
}

}  // namespace
