// Codes of the Ford 17-character schemes of 1981-1986 and 1987-1996 (also
// used for 1997 and 1998). Texts are kept exactly as Ford wrote them,
// irregular spacing included.
#include "tables/rows/rows.h"

namespace {

// Keys are two characters, so a lookup must pass only the first two VIN characters. Tables match
// keys exactly, and a three-character key would find nothing here.
const StringRow FordWmis1981To1996Data[] = {
    {"1F", "Ford Motor Company USA"},
    {"2F", "Ford Motor Company Canada"},
};

// Nineteen unique keys, letters and digits mixed. Texts repeat under different keys (C and 6, E
// and W), so a text does not lead back to a single code.
const StringRow FordVehicleTypesData[] = {
    {"A", "Ford, Passenger Car"},
    {"B", "Ford, Bus"},
    {"C", "Ford, Basic (Stripped) Chassis"},
    {"D", "Ford / Lincoln, Incomplete Vehicle"},
    {"F", "Ford, Motor Vehicle Equipment w/o Engine/Powertrain (Glider)"},
    {"M", "Ford / Lincoln, Multipurpose Passenger Vehicle"},
    {"T", "Ford / Lincoln, Truck (Completed Vehicle)"},
    {"J", "Lincoln, Incomplete Vehicle"},
    {"N", "Lincoln, Passenger Car"},
    {"E", "Mercury, Passenger Car"},
    {"H", "Mercury, Incomplete Vehicle"},
    {"W", "Mercury, Passenger Car"},
    {"0", "Ford, Truck (Completed Vehicle) (Europe)"},
    {"1", "Lincoln, Passenger Car – Limousine"},
    {"2", "Mazda / Mercury / Nissan, Multipurpose Passenger Vehicle"},
    {"3", "Mazda / Mercury / Nissan , Incomplete Vehicle"},
    {"4", "Mazda / Mercury / Nissan, Truck (Completed Vehicle)"},
    {"6", "Ford, Basic (Stripped) Chassis"},
    {"8", "Ford, Incomplete Vehicle (Bus Chassis)"},
};

// Twelve weight classes, A to M with no I. Each text ends with the series that fall into it, e.g.
// D covers 5,001 to 6,000 pounds for the F100, F150 and U150.
const StringRow FordGvwClasses1981To1996Data[] = {
    {"A", "Up To 3,001 pounds F100"},
    {"B", "3,001 to 4,000 pounds F100"},
    {"C", "4,001 to 5,000 pounds F100 F150"},
    {"D", "5,001 to 6,000 pounds F100 F150 U150"},
    {"E", "6,001 to 7,000 pounds F150 F250"},
    {"F", "7,001 to 8,000 pounds F250"},
    {"G", "8,001 to 8,500 pounds F250"},
    {"H", "8,501 to 9,000 pounds F250 HD F350"},
    {"J", "9,001 to 10,000 pounds F350"},
    {"K", "10,001 to 14,000 pounds F350"},
    {"L", "14,001 to 16,000 pounds F350"},
    {"M", "16,001 to 19,500 pounds F350"},
};

// Carries F10, which the 1987-1996 list lacks, and lacks W26, which that list has. So F10 is found
// only through this list and W26 only through the later one.
const StringRow FordSeries1981To1986Data[] = {
    {"F10", "F100 - 2 Wheel Drive (1981-83 only)"},
    {"F15", "F150 - 2 Wheel Drive Standard Cab"},
    {"X15", "F150 - 2 Wheel Drive Super Cab"},
    {"F14", "F150 - 4 Wheel Drive Standard Cab"},
    {"X14", "F150 - 4 Wheel Drive Super Cab"},
    {"F25", "F250 - 2 Wheel Drive Standard Cab"},
    {"X25", "F250 - 2 Wheel Drive Super Cab"},
    {"W25", "F250 - 2 Wheel Drive Crew Cab"},
    {"F26", "F250 - 4 Wheel Drive Standard Cab"},
    {"X26", "F250 - 4 Wheel Drive Super Cab"},
    {"F35", "F350 - 2 Wheel Drive Standard Cab"},
    {"X35", "F350 - 2 Wheel Drive Super Cab"},
    {"W35", "F350 - 2 Wheel Drive Crew Cab"},
    {"F36", "F350 - 4 Wheel Drive Standard Cab"},
    {"W36", "F350 - 4 Wheel Drive Crew Cab"},
    {"U15", "U150 - 4 Wheel Drive Bronco Wagon"},
};

const StringRow FordEngines1981To1986Data[] = {
    {"3", "6Cyl 230 CID 3.8 Liter 2BBL Carb 1982-83"},
    {"E", "6Cyl 300 CID 4.9 Liter 1BBL Carb 1981-82"},
    {"Y", "6Cyl 300 CID 4.9 Liter 1BBL Carb 1983-86"},
    {"D", "V8 255 CID 4.2 Liter 2BBL Carb 1981-82"},
    {"F", "V8 302 CID 5.0 Liter 2BBL Carb 1981-84"},
    {"N", "V8 302 CID 5.0 Liter EFI 1985-86"},
    {"W", "V8 351M CID 5.8 Liter 2BBL Carb 1981"},
    {"G", "V8 351W CID 5.8 Liter 2BBL Carb 1981-85"},
    {"H", "V8 351W CID 5.8 Liter 4BBL Carb 1984-86"},
    {"Z", "V8 400 CID 6.6 Liter 2BBL Carb 1981-82"},
    {"1", "V8 420 CID 6.9 Liter Diesel 1983-86"},
    {"L", "V8 460 CID 7.5 Liter 4BBL Carb 1983-86 F250 & F350 Only"},
};

// Consecutive letters B to G give 1981 to 1986. The values are year text, not numbers, so a caller
// needing arithmetic has to parse them.
const StringRow FordModelYears1981To1986Data[] = {
    {"B", "1981"},
    {"C", "1982"},
    {"D", "1983"},
    {"E", "1984"},
    {"F", "1985"},
    {"G", "1986"},
};

// Only six plants. Here C means Oakville, while in the 1980 list C is the separate row "Ontario,
// Canada".
const StringRow FordPlants1981To1986Data[] = {
    {"N", "Norfolk, VA"},
    {"P", "Twin Cities, MN"},
    {"S", "Pilot Plant"},
    {"U", "Louisville, KY"},
    {"Z", "St. Louis, MO"},
    {"C", "Oakville, Ontario, Canada"},
};

// Every key shared with the 1981-1986 list, e.g. F15, X15 or U15, carries the same text in both
// lists.
const StringRow FordSeries1987To1996Data[] = {
    {"F15", "F150 - 2 Wheel Drive Standard Cab"},
    {"X15", "F150 - 2 Wheel Drive Super Cab"},
    {"F14", "F150 - 4 Wheel Drive Standard Cab"},
    {"X14", "F150 - 4 Wheel Drive Super Cab"},
    {"F25", "F250 - 2 Wheel Drive Standard Cab"},
    {"X25", "F250 - 2 Wheel Drive Super Cab"},
    {"W25", "F250 - 2 Wheel Drive Crew Cab"},
    {"F26", "F250 - 4 Wheel Drive Standard Cab"},
    {"X26", "F250 - 4 Wheel Drive Super Cab"},
    {"W26", "F250 - 4 Wheel Drive Crew Cab"},
    {"F35", "F350 - 2 Wheel Drive Standard Cab"},
    {"X35", "F350 - 2 Wheel Drive Super Cab"},
    {"W35", "F350 - 2 Wheel Drive Crew Cab"},
    {"F36", "F350 - 4 Wheel Drive Standard Cab"},
    {"W36", "F350 - 4 Wheel Drive Crew Cab"},
    {"U15", "U150 - 4 Wheel Drive Bronco Wagon"},
};

// Ten unique keys. K and F both name a 7.3 litre turbo diesel, K only for 1994. Several texts run
// to 1998.
const StringRow FordEngines1987To1996Data[] = {
    {"Y", "6 Cyl 4.9 Liter EFI 1987-1993 / MFI 1994-1996"},
    {"N", "V8 5.0 Liter EFI 1987-1993 / MFI 1994-1996"},
    {"H", "V8 5.8 Liter 4BBL Carb 1987 / EFI 1988-1993 / MFI 1994-1998"},
    {"R", "V8 5.8 Liter EFI/MFI (F150 Lightning) 1993-1995"},
    {"1", "V8 6.9 Liter Diesel 1987"},
    {"M", "V8 7.3 Liter Diesel 1988-1994"},
    {"F", "V8 7.3 Liter Turbo Diesel 1994-1998"},
    {"K", "V8 7.3 Liter Turbo Diesel 1994"},
    {"L", "V8 7.5 Liter 4BBL Carb 1987"},
    {"G", "V8 7.5 Liter EFI 1988-1993 / MFI 1994-1998"},
};

// Twelve rows from H to W, skipping I, O, Q and U. So the letter after T (1996) is V for 1997, and
// W for 1998 is the last year listed.
const StringRow FordModelYears1987To1996Data[] = {
    {"H", "1987"},
    {"J", "1988"},
    {"K", "1989"},
    {"L", "1990"},
    {"M", "1991"},
    {"N", "1992"},
    {"P", "1993"},
    {"R", "1994"},
    {"S", "1995"},
    {"T", "1996"},
    {"V", "1997"},
    {"W", "1998"},
};

// Seven plants. P reads St. Paul here but Twin Cities in the earlier lists, and L is Wayne here
// but Michigan Truck in 1980.
const StringRow FordPlants1987To1996Data[] = {
    {"C", "Oakville, Ontario, Canada"},
    {"H", "Lorain, OH"},
    {"K", "Kansas City, MO"},
    {"L", "Wayne, MI"},
    {"N", "Norfolk, VA"},
    {"P", "St. Paul, MN"},
    {"U", "Louisville, KY"},
};

}  // namespace

// These eleven spans are the names rows.h declares for this file. Each Count comes from sizeof of
// its array, and the Data arrays themselves stay file-local.
const RowSpan<StringRow> FordWmis1981To1996Rows = {FordWmis1981To1996Data, sizeof FordWmis1981To1996Data / sizeof FordWmis1981To1996Data[0]};
const RowSpan<StringRow> FordVehicleTypesRows = {FordVehicleTypesData, sizeof FordVehicleTypesData / sizeof FordVehicleTypesData[0]};
const RowSpan<StringRow> FordGvwClasses1981To1996Rows = {FordGvwClasses1981To1996Data, sizeof FordGvwClasses1981To1996Data / sizeof FordGvwClasses1981To1996Data[0]};
const RowSpan<StringRow> FordSeries1981To1986Rows = {FordSeries1981To1986Data, sizeof FordSeries1981To1986Data / sizeof FordSeries1981To1986Data[0]};
const RowSpan<StringRow> FordEngines1981To1986Rows = {FordEngines1981To1986Data, sizeof FordEngines1981To1986Data / sizeof FordEngines1981To1986Data[0]};
const RowSpan<StringRow> FordModelYears1981To1986Rows = {FordModelYears1981To1986Data, sizeof FordModelYears1981To1986Data / sizeof FordModelYears1981To1986Data[0]};
const RowSpan<StringRow> FordPlants1981To1986Rows = {FordPlants1981To1986Data, sizeof FordPlants1981To1986Data / sizeof FordPlants1981To1986Data[0]};
const RowSpan<StringRow> FordSeries1987To1996Rows = {FordSeries1987To1996Data, sizeof FordSeries1987To1996Data / sizeof FordSeries1987To1996Data[0]};
const RowSpan<StringRow> FordEngines1987To1996Rows = {FordEngines1987To1996Data, sizeof FordEngines1987To1996Data / sizeof FordEngines1987To1996Data[0]};
const RowSpan<StringRow> FordModelYears1987To1996Rows = {FordModelYears1987To1996Data, sizeof FordModelYears1987To1996Data / sizeof FordModelYears1987To1996Data[0]};
const RowSpan<StringRow> FordPlants1987To1996Rows = {FordPlants1987To1996Data, sizeof FordPlants1987To1996Data / sizeof FordPlants1987To1996Data[0]};
