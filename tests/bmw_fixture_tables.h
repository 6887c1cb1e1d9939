// Rows the BMW decoder tests put into a Decoder's tables by direct insertion,
// so that each test states the rows it relies on. Keys already present keep
// their first row, which for these tables is the same row.
#pragma once

#include "tables/decoder.h"

inline void insertBmwIdentificationRows(Decoder& d) {
    static const StringRow Wmis[] = {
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
    for (const StringRow& r : Wmis) d.BmwGroupWmis.insertFirst(r.Key, r.Value);

    static const IntRow Eras[] = {{"WBX", 2009}, {"WBY", 2013}, {"WB5", 2021}, {"3MW", 2019}, {"5UX", 1999},
                                  {"4US", 1994}, {"LBV", 2003}, {"WMW", 2001}, {"WMZ", 2014}};
    for (const IntRow& r : Eras) d.BmwWmiInUseSince.insertFirst(r.Key, r.Value);

    static const StringRow Werks[] = {
        {"11", "FAK0182937456SHGCDYEBR"}, {"24", "CBGD1928307456SKRYJ"}, {"30", "YZX0"}, {"31", "Z60R421XY3"},
        {"39", "R"}, {"44", "S"}, {"50", "7VK4"}, {"58", "3KY"}, {"59", "WKY4"}, {"61", "5EJP82R304KS7Y"},
        {"71", "SM"}, {"72", "M"}, {"75", "9L0Y4KR"}, {"78", "8YK"}, {"79", "U"}, {"83", "X"}, {"89", "2T"},
        {"92", "N"}, {"93", "TY"},
    };
    for (const StringRow& r : Werks) d.BmwWerkPlantLetters.insertFirst(r.Key, r.Value);

    static const StringRow Plants[] = {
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
    for (const StringRow& r : Plants) d.BmwVpicPlants.insertFirst(r.Key, r.Value);
}

// An ETK-style record with only the fields a test cares about.
inline TypeCodeInfo etkRecord(const char* model, int32_t from, int32_t to, const char* plants,
                              const char* transmission = "Manual", const char* engine = "M10",
                              const char* body = "Sedan", const char* series = "E30") {
    return TypeCodeInfo{model, from, to, plants, "ECE", "LHD", transmission, body, engine, series};
}

inline TypeCodeInfo plainRecord(const char* model, int32_t from, int32_t to, const char* plants) {
    return TypeCodeInfo{model, from, to, plants, "", "", "", "", "", ""};
}
