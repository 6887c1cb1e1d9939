/*
 * Fills each built-in table of the Decoder from its row span during construction, so every table
 * is complete before any decode method runs. The map builders reserve room for the row count and
 * pass rows in order to insertFirst. The multimap builder gives insertAt each row's index. The
 * fluid builder gathers runs of consecutive equal keys into one list per insert.
 */
#include "tables/decoder.h"

#include "tables/rows/rows.h"

// A key that repeats in the rows is passed to insertFirst once per row; which value the table
// keeps is that method's rule.
void buildStringMap(StringMap& table, RowSpan<StringRow> rows) {
    table.reserve(rows.Count);
    for (size_t i = 0; i < rows.Count; ++i) table.insertFirst(rows.Rows[i].Key, rows.Rows[i].Value);
}

// Unlike the map builders this reserves nothing and hands insertAt each row's position i along
// with its key and value.
void buildStringMultimap(StringMultimap& table, RowSpan<StringRow> rows) {
    for (size_t i = 0; i < rows.Count; ++i) table.insertAt(i, rows.Rows[i].Key, rows.Rows[i].Value);
}

void buildIntMap(IntMap& table, RowSpan<IntRow> rows) {
    table.reserve(rows.Count);
    for (size_t i = 0; i < rows.Count; ++i) table.insertFirst(rows.Rows[i].Key, rows.Rows[i].Value);
}

// Type-code rows store their Info record as the value, and year-window rows below store their
// Window.
void buildTypeCodeMap(TypeCodeMap& table, RowSpan<TypeCodeRow> rows) {
    table.reserve(rows.Count);
    for (size_t i = 0; i < rows.Count; ++i) table.insertFirst(rows.Rows[i].Key, rows.Rows[i].Info);
}

void buildYearWindowMap(YearWindowMap& table, RowSpan<YearWindowRow> rows) {
    table.reserve(rows.Count);
    for (size_t i = 0; i < rows.Count; ++i) table.insertFirst(rows.Rows[i].Key, rows.Rows[i].Window);
}

// Consecutive records of one key form one row of the table.
void buildFluidRowMap(FluidRowMap& table, RowSpan<FluidRecordRow> rows) {
    size_t i = 0;
    while (i < rows.Count) {
        std::string_view key(rows.Rows[i].Key);
        // A fresh list for each run, so records never carry over from the previous key.
        std::vector<FluidRow> list;
        size_t j = i;
        while (j < rows.Count && key == rows.Rows[j].Key) list.push_back(rows.Rows[j++].Record);
        table.insertFirst(rows.Rows[i].Key, list);
        i = j;
    }
}

// Tables 1 to 34 in declaration order; the pack views are already empty from
// their member initialisers; FordWmis last.
Decoder::Decoder() {
    buildStringMap(FordSeries1980, FordSeries1980Rows);
    buildStringMultimap(FordEngines1980, FordEngines1980Rows);
    buildStringMap(FordPlants1980, FordPlants1980Rows);
    buildStringMap(FordWmis1981To1996, FordWmis1981To1996Rows);
    buildStringMap(FordVehicleTypes, FordVehicleTypesRows);
    buildStringMap(FordGvwClasses1981To1996, FordGvwClasses1981To1996Rows);
    buildStringMap(FordSeries1981To1986, FordSeries1981To1986Rows);
    buildStringMap(FordEngines1981To1986, FordEngines1981To1986Rows);
    buildStringMap(FordModelYears1981To1986, FordModelYears1981To1986Rows);
    buildStringMap(FordPlants1981To1986, FordPlants1981To1986Rows);
    buildStringMap(FordSeries1987To1996, FordSeries1987To1996Rows);
    buildStringMap(FordEngines1987To1996, FordEngines1987To1996Rows);
    buildStringMap(FordModelYears1987To1996, FordModelYears1987To1996Rows);
    buildStringMap(FordPlants1987To1996, FordPlants1987To1996Rows);
    buildStringMap(FordGvwClassesFrom1999, FordGvwClassesFrom1999Rows);
    buildStringMap(FordSeriesFrom1999, FordSeriesFrom1999Rows);
    buildStringMultimap(FordCarEnginesFrom1999, FordCarEnginesFrom1999Rows);
    buildStringMultimap(FordTruckEnginesFrom1999, FordTruckEnginesFrom1999Rows);
    buildStringMap(FordPlantsFrom1999, FordPlantsFrom1999Rows);
    buildStringMap(ModelYears1980To2009, ModelYears1980To2009Rows);
    buildStringMap(ModelYears2010To2039, ModelYears2010To2039Rows);
    buildStringMap(BmwGroupWmis, BmwGroupWmisRows);
    buildIntMap(BmwWmiInUseSince, BmwWmiInUseSinceRows);
    buildTypeCodeMap(BmwEtkTypeCodes, BmwEtkTypeCodesRows);
    buildYearWindowMap(BmwCodePlantWindows, BmwCodePlantWindowsRows);
    buildStringMap(BmwWerkPlantLetters, BmwWerkPlantLettersRows);
    buildStringMap(BmwSeriesNames, BmwSeriesNamesRows);
    buildFluidRowMap(BmwFluidRows, BmwFluidRowsRows);
    buildStringMap(BmwGlossary, BmwGlossaryRows);
    buildTypeCodeMap(BmwVpicTypeCodes, BmwVpicTypeCodesRows);
    buildStringMap(BmwVpicPlants, BmwVpicPlantsRows);
    buildStringMap(BmwVpicVariants, BmwVpicVariantsRows);
    buildStringMap(BmwVpicRestraints, BmwVpicRestraintsRows);
    buildTypeCodeMap(BmwEuroSupplementTypeCodes, BmwEuroSupplementTypeCodesRows);
    // FordWmis is built after the other tables, matching its place after the pack views in the
    // class.
    buildStringMap(FordWmis, FordWmisRows);
}
