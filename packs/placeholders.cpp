// Until the pack loaders land: no pack is ever opened.
#include "tables/decoder.h"

void Decoder::loadWmiRegistry() {}
void Decoder::loadBmwEquipment() {}
void Decoder::loadBmwRanges() {}
void Decoder::loadVpicPatterns() {}
std::string Decoder::getEquipmentString(uint32_t) const { return std::string(); }
std::string Decoder::getVpicString(uint32_t) const { return std::string(); }
