// Codes of the 11-character Ford VIN of model year 1980 (F-series and Bronco).
#include "tables/rows/rows.h"

namespace {

// Keys are the three-character series codes, all 15 unique. A leading X marks the Super Cab form
// of the same F code, e.g. F15 and X15 for the F150. F11 is the only four-wheel-drive F100 code.
const StringRow FordSeries1980Data[] = {
    {"F10", "F100 - 2 Wheel Drive"},
    {"X10", "F100 - 2 Wheel Drive Super Cab"},
    {"F11", "F100 - 4 Wheel Drive"},
    {"F15", "F150 - 2 Wheel Drive"},
    {"X15", "F150 - 2 Wheel Drive Super Cab"},
    {"F14", "F150 - 4 Wheel Drive"},
    {"X14", "F150 - 4 Wheel Drive Super Cab"},
    {"F25", "F250 - 2 Wheel Drive"},
    {"X25", "F250 - 2 Wheel Drive Super Cab"},
    {"F26", "F250 - 4 Wheel Drive"},
    {"X26", "F250 - 4 Wheel Drive Super Cab"},
    {"F35", "F350 - 2 Wheel Drive"},
    {"F36", "F350 - 4 Wheel Drive"},
    {"X35", "F350 - 2 Wheel Drive Super Cab"},
    {"U15", "U150 - 4 Wheel Bronco Wagon"},
};

// Several rows may share an engine letter; their order is the order of the values.
const StringRow FordEngines1980Data[] = {
    {"E", "6 Cyl 300 CID 4.9 Liter 1BBL Carburetor"},
    {"F", "V8 302 CID 5.0 Liter 2BBL Carburetor"},
    {"W", "V8 351M CID 5.8 Liter 2BBL Carburetor"},
    {"Z", "V8 400 CID 6.6 Liter 2BBL Carburetor"},
    {"A", "6 cyl - 240cid - 1BBL carb - 1973-74"},
    {"B", "6 cyl - 300 cid - 1BBL carb - 1973-80"},
    {"G", "V8 - 302cid - 2BBL carb - 1973-80"},
    {"H", "V8 - 351cid - 2BBL carb - 1973-80"},
    {"Y", "V8 - 360cid - 2BBL carb - 1973-76"},
    {"H", "V8 - 390cid - 2BBL carb - 1973-76"},
    {"M", "V8 - 390cid - 4BBL carb - 1974-78"},
    {"S", "V8 - 400cid - 2BBL carb - 1977-80"},
    {"J", "V8 - 460cid - 4BBL carb - 1973-80"},
};

// Fourteen single-letter plant codes, each letter used once. A plant can carry another letter in a
// later period: Oakville is B here but C in the 1981-1996 lists.
const StringRow FordPlants1980Data[] = {
    {"B", "Oakville, Ontario, Canada"},
    {"C", "Ontario, Canada"},
    {"E", "Mahwah, NJ"},
    {"H", "Lorain, OH"},
    {"I", "Highland Park, MI"},
    {"J", "Monterrey, Mexico"},
    {"K", "Kansas City, MO"},
    {"L", "Michigan Truck"},
    {"N", "Norfolk, VA"},
    {"P", "Twin Cities, MN"},
    {"R", "San Jose, CA"},
    {"S", "Allen Park, MI"},
    {"U", "Louisville, KY"},
    {"V", "Kentucky Truck"},
};

}  // namespace

// Each Count is computed from the array size at compile time, so adding or removing a row needs no
// other change. The arrays sit in an anonymous namespace and are reachable only through these
// spans.
const RowSpan<StringRow> FordSeries1980Rows = {FordSeries1980Data, sizeof FordSeries1980Data / sizeof FordSeries1980Data[0]};
// Spans all 13 engine rows, both H rows included (the 351cid and the 390cid V8). H is the only
// letter that repeats in this list.
const RowSpan<StringRow> FordEngines1980Rows = {FordEngines1980Data, sizeof FordEngines1980Data / sizeof FordEngines1980Data[0]};
const RowSpan<StringRow> FordPlants1980Rows = {FordPlants1980Data, sizeof FordPlants1980Data / sizeof FordPlants1980Data[0]};
