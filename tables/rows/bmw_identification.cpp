// BMW-group identification: group WMIs, the model year each WMI came into
// use, the VIN plant letters of each werk (in priority order) and the plant
// locations that vPIC gives for single plant letters.
#include "tables/rows/rows.h"

namespace {

const StringRow GroupWmis[] = {
    {"WBA", "BMW AG (Germany) - passenger car"},
    {"WBS", "BMW M GmbH (Germany) - M vehicle"},
    {"WBY", "BMW i (Germany) - electric / plug-in"},
    {"WB5", "BMW i (Germany) - electric (newer i range)"},
    {"WBX", "BMW AG (Germany) - X model"},
    {"4US", "BMW Manufacturing (USA) - earlier US-built"},
    {"5UX", "BMW Manufacturing, Spartanburg SC (USA) - X model"},
    {"5YM", "BMW M (USA), Spartanburg SC - X M model"},
    {"3MW", "BMW San Luis Potosi (Mexico)"},
    {"LBV", "BMW Brilliance (China)"},
    {"WMW", "MINI (BMW Group), Oxford (UK)"},
    {"WMZ", "MINI (BMW Group), VDL Nedcar (Netherlands)"},
    {"SCA", "Rolls-Royce Motor Cars (BMW Group), Goodwood (UK)"},
    {"WB1", "BMW Motorrad (Germany) - motorcycle"},
    {"WB3", "BMW Motorrad (Germany) - motorcycle"},
    {"WB4", "BMW Motorrad (Germany) - motorcycle"},
};

// Only WMIs whose first year of use settles an otherwise open model year.
const IntRow WmiInUseSince[] = {
    {"WBX", 2009}, {"WBY", 2013}, {"WB5", 2021}, {"3MW", 2019}, {"5UX", 1999},
    {"4US", 1994}, {"LBV", 2003}, {"WMW", 2001}, {"WMZ", 2014},
};

// The order of the letters matters: the first letter with a vPIC plant names
// the werk.
const StringRow WerkPlantLetters[] = {
    {"11", "FAK0182937456SHGCDYEBR"},
    {"24", "CBGD1928307456SKRYJ"},
    {"30", "YZX0"},
    {"31", "Z60R421XY3"},
    {"39", "R"},
    {"44", "S"},
    {"50", "7VK4"},
    {"58", "3KY"},
    {"59", "WKY4"},
    {"61", "5EJP82R304KS7Y"},
    {"71", "SM"},
    {"72", "M"},
    {"75", "9L0Y4KR"},
    {"78", "8YK"},
    {"79", "U"},
    {"83", "X"},
    {"89", "2T"},
    {"92", "N"},
    {"93", "TY"},
};

const StringRow VpicPlants[] = {
    {"3", "BORN, NETHERLANDS"},
    {"4", "MANAUS, BRAZIL"},
    {"5", "REGENSBURG, GERMANY"},
    {"7", "LEIPZIG, GERMANY"},
    {"8", "MUNICH | REGENSBURG | SAN LUIS POTOSI, GERMANY | MEXICO"},
    {"9", "GREER, SOUTH CAROLINA, UNITED STATES (USA)"},
    {"A", "MUNICH, GERMANY"},
    {"B", "DINGOLFING, BAVARIA, GERMANY"},
    {"C", "DINGOLFING, GERMANY"},
    {"D", "DINGOLFING, GERMANY"},
    {"E", "REGENSBURG, BAVARIA, GERMANY"},
    {"F", "MUNICH, GERMANY"},
    {"G", "DINGOLFING, GERMANY"},
    {"L", "GREER | SPARTANBURG, SOUTH CAROLINA, UNITED STATES (USA)"},
    {"N", "PRETORIA | ROSSLYN, SOUTH AFRICA"},
    {"T", "OXFORD, UNITED KINGDOM (UK)"},
    {"W", "GRAZ, STYRIA, AUSTRIA"},
};

}  // namespace

const RowSpan<StringRow> BmwGroupWmisRows = {GroupWmis, sizeof GroupWmis / sizeof GroupWmis[0]};
const RowSpan<IntRow> BmwWmiInUseSinceRows = {WmiInUseSince, sizeof WmiInUseSince / sizeof WmiInUseSince[0]};
const RowSpan<StringRow> BmwWerkPlantLettersRows = {WerkPlantLetters,
                                                    sizeof WerkPlantLetters / sizeof WerkPlantLetters[0]};
const RowSpan<StringRow> BmwVpicPlantsRows = {VpicPlants, sizeof VpicPlants / sizeof VpicPlants[0]};
