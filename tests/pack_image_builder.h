// Small pack images built in memory for tests, in the four embedded formats
// (WMI1, SLA1, BMR1, VPD1). Fill a record with the rows you need, call its
// build function, and hand the bytes to the parse function of packs/readers.h:
//
//     WmiImage wmi;
//     wmi.VehicleTypes = {"Passenger Car"};
//     wmi.Countries = {"JAPAN"};
//     wmi.Records = {{"JT2", "TOYOTA", 0, 0}};
//     BuiltImage image = buildWmiImage(wmi);
//     parseWmiRegistryPack(image.Bytes.data(), image.size(), decoder.WmiRegistry);
//
// Every header carries a description of the length the build takes from the
// embedded image, as the loaders expect. The offsets in BuiltImage name the
// count fields that corruption tests patch (putU32At), and build functions
// write exactly what they are given: unsorted or dangling rows stay so.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pack_constants.h"

using ImageBytes = std::vector<unsigned char>;

inline void putU8(ImageBytes& out, uint32_t value) { out.push_back(static_cast<unsigned char>(value)); }

inline void putU16(ImageBytes& out, uint32_t value) {
    putU8(out, value & 0xFF);
    putU8(out, (value >> 8) & 0xFF);
}

inline void putU32(ImageBytes& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) putU8(out, (value >> shift) & 0xFF);
}

inline void putU32At(ImageBytes& out, uint32_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

inline void putBytes(ImageBytes& out, const std::string& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

// Unsigned LEB128, 1 to 5 bytes.
inline void putVarint(ImageBytes& out, uint32_t value) {
    while (value >= 0x80) {
        putU8(out, (value & 0x7F) | 0x80);
        value >>= 7;
    }
    putU8(out, value);
}

inline uint32_t zigzagEncode(int32_t value) {
    return (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
}

// A uint8 length and the bytes (at most 255).
inline void putShortString(ImageBytes& out, const std::string& text) {
    putU8(out, static_cast<uint32_t>(text.size()));
    putBytes(out, text);
}

// What goes into the common header. DescriptionLengthField < 0 writes the
// length actually used; any other value is written as it is (loaders ignore it).
struct ImageHeader {
    std::string Magic;
    uint32_t Version = 1;
    int32_t DescriptionLengthField = -1;
    std::string Description;  // padded with spaces or cut to the build's length
};

inline void putHeader(ImageBytes& out, const ImageHeader& header, uint32_t descriptionLength) {
    putBytes(out, header.Magic);
    putU8(out, header.Version);
    putU16(out, header.DescriptionLengthField < 0 ? descriptionLength
                                                  : static_cast<uint32_t>(header.DescriptionLengthField));
    std::string text = header.Description.substr(0, descriptionLength);
    text.resize(descriptionLength, ' ');
    putBytes(out, text);
}

// Count of strings, blob size, offsets, then the blob (strings back to back).
inline void putStringTable(ImageBytes& out, const std::vector<std::string>& strings) {
    putU32(out, static_cast<uint32_t>(strings.size()));
    uint32_t blobSize = 0;
    for (const std::string& s : strings) blobSize += static_cast<uint32_t>(s.size());
    putU32(out, blobSize);
    uint32_t offset = 0;
    for (const std::string& s : strings) {
        putU32(out, offset);
        offset += static_cast<uint32_t>(s.size());
    }
    for (const std::string& s : strings) putBytes(out, s);
}

struct BuiltImage {
    ImageBytes Bytes;
    // Offsets of fields that tests patch; 0 where a format lacks the field.
    uint32_t StringCountAt = 0;   // SLA1, VPD1: PackStringTable's StringCount
    uint32_t BlobSizeAt = 0;      // WMI1 NameBlobSize; SLA1, VPD1 StringBlobSize
    uint32_t IndexCountAt = 0;    // WmiCount, ChassisCount, TypeCodeCount or WmiCount
    uint32_t IndexAt = 0;         // first index record
    uint32_t BulkAt = 0;          // SLA1 option lists, BMR1 range area, VPD1 pattern data
    uint32_t size() const { return static_cast<uint32_t>(Bytes.size()); }
};

// ---- WMI1 ----
struct WmiImageRecord {
    std::string Key;   // 3 characters (padded with three 0x00) or 6
    std::string Name;  // stored once in the blob with a NUL after it
    uint32_t VehicleTypeIndex = 0;
    uint32_t CountryIndex = 255;
};

struct WmiImage {
    ImageHeader Header{"WMI1", 1, -1, "test registry"};
    std::vector<std::string> VehicleTypes;
    std::vector<std::string> Countries;
    std::vector<WmiImageRecord> Records;  // written in this order
};

inline BuiltImage buildWmiImage(const WmiImage& image) {
    BuiltImage built;
    ImageBytes& out = built.Bytes;
    putHeader(out, image.Header, WmiRegistryDescriptionLength);
    putU8(out, static_cast<uint32_t>(image.VehicleTypes.size()));
    for (const std::string& s : image.VehicleTypes) putShortString(out, s);
    putU8(out, static_cast<uint32_t>(image.Countries.size()));
    for (const std::string& s : image.Countries) putShortString(out, s);
    std::string blob;
    std::vector<uint32_t> nameOffsets;
    for (const WmiImageRecord& r : image.Records) {
        const std::string stored = r.Name + '\0';
        size_t at = 0;
        bool found = false;
        for (size_t i = 0; i < nameOffsets.size(); ++i) {
            if (image.Records[i].Name == r.Name) {
                at = nameOffsets[i];
                found = true;
                break;
            }
        }
        if (!found) {
            at = blob.size();
            blob += stored;
        }
        nameOffsets.push_back(static_cast<uint32_t>(at));
    }
    built.BlobSizeAt = static_cast<uint32_t>(out.size());
    putU32(out, static_cast<uint32_t>(blob.size()));
    putBytes(out, blob);
    built.IndexCountAt = static_cast<uint32_t>(out.size());
    putU32(out, static_cast<uint32_t>(image.Records.size()));
    built.IndexAt = static_cast<uint32_t>(out.size());
    for (size_t i = 0; i < image.Records.size(); ++i) {
        std::string key = image.Records[i].Key;
        key.resize(6, '\0');
        putBytes(out, key);
        putU32(out, nameOffsets[i]);
        putU8(out, image.Records[i].VehicleTypeIndex);
        putU8(out, image.Records[i].CountryIndex);
    }
    return built;
}

// ---- SLA1 ----
struct EquipmentImageCode {
    std::string Code;  // 4 bytes: kind letter and option code
    uint32_t NameId = 0;
    uint32_t MultiName = 0;
    uint32_t CategoryId = 0;
};

struct EquipmentImageChassis {
    std::string Chassis;            // 7 bytes, VIN positions 11-17
    std::vector<uint32_t> Entries;  // code index * 2 + security bit each
    std::string RawTail = {};       // bytes after the entries, for values no varint writer makes
    int CountByte = -1;             // the list's count byte; -1: the number of Entries
};

struct EquipmentImage {
    ImageHeader Header{"SLA1", 1, -1, "test equipment"};
    std::vector<EquipmentImageCode> Codes;
    std::vector<std::string> Strings;            // NameId / CategoryId i names Strings[i - 1]
    std::vector<EquipmentImageChassis> Chassis;  // lists written back to back in this order
};

inline BuiltImage buildEquipmentImage(const EquipmentImage& image) {
    BuiltImage built;
    ImageBytes& out = built.Bytes;
    putHeader(out, image.Header, BmwEquipmentDescriptionLength);
    putVarint(out, static_cast<uint32_t>(image.Codes.size()));
    for (const EquipmentImageCode& c : image.Codes) {
        std::string code = c.Code;
        code.resize(4, ' ');
        putBytes(out, code);
        putVarint(out, c.NameId);
        putU8(out, c.MultiName);
        putVarint(out, c.CategoryId);
    }
    built.StringCountAt = static_cast<uint32_t>(out.size());
    built.BlobSizeAt = built.StringCountAt + 4;
    putStringTable(out, image.Strings);
    built.IndexCountAt = static_cast<uint32_t>(out.size());
    putU32(out, static_cast<uint32_t>(image.Chassis.size()));
    built.IndexAt = static_cast<uint32_t>(out.size());
    std::vector<ImageBytes> lists;
    for (const EquipmentImageChassis& c : image.Chassis) {
        ImageBytes list;
        putU8(list, c.CountByte < 0 ? static_cast<uint32_t>(c.Entries.size()) : static_cast<uint32_t>(c.CountByte));
        for (uint32_t e : c.Entries) putVarint(list, e);
        putBytes(list, c.RawTail);
        lists.push_back(list);
    }
    uint32_t listOffset = 0;
    for (size_t i = 0; i < image.Chassis.size(); ++i) {
        std::string key = image.Chassis[i].Chassis;
        key.resize(7, '0');
        putBytes(out, key);
        putU32(out, listOffset);
        listOffset += static_cast<uint32_t>(lists[i].size());
    }
    built.BulkAt = static_cast<uint32_t>(out.size());
    for (const ImageBytes& list : lists) out.insert(out.end(), list.begin(), list.end());
    return built;
}

// ---- BMR1 ----
// One range entry; Flags decide which fields are written (bit 0 start, bit 1
// werk index, bit 2 end; without bit 2 RangeLength is written).
struct RangeImageEntry {
    uint32_t Flags = 0x3;
    uint32_t StartPlant = 'A';
    uint32_t StartSerial = 0;
    uint32_t EndPlant = 'A';
    uint32_t EndSerial = 0;
    uint32_t RangeLength = 0;
    uint32_t WerkIndex = 0;
    int32_t DateDelta = 0;  // zigzag-coded when written
};

inline void putRangeEntry(ImageBytes& out, const RangeImageEntry& e) {
    putU8(out, e.Flags);
    if (e.Flags & 1) {
        putU8(out, e.StartPlant);
        putVarint(out, e.StartSerial);
    }
    if (e.Flags & 4) {
        putU8(out, e.EndPlant);
        putVarint(out, e.EndSerial);
    } else {
        putVarint(out, e.RangeLength);
    }
    if (e.Flags & 2) putU8(out, e.WerkIndex);
    putVarint(out, zigzagEncode(e.DateDelta));
}

struct RangeImageTypeCode {
    std::string TypeCode;  // 4 characters
    std::vector<RangeImageEntry> Entries;
};

// The 19 werk numbers of the embedded pack's list, so test images load.
inline std::vector<std::string> defaultWerks() {
    return {"31", "30", "11", "24", "61", "75", "89", "58", "50", "59",
            "78", "71", "72", "92", "39", "44", "93", "79", "83"};
}

struct RangeImage {
    ImageHeader Header{"BMR1", 2, -1, "test ranges"};
    std::vector<std::string> Werks = defaultWerks();  // the loader reads exactly 19
    std::vector<RangeImageTypeCode> TypeCodes;        // index and entries in this order
};

inline BuiltImage buildRangeImage(const RangeImage& image) {
    BuiltImage built;
    ImageBytes& out = built.Bytes;
    putHeader(out, image.Header, BmwRangesDescriptionLength);
    putU8(out, static_cast<uint32_t>(image.Werks.size()));
    for (const std::string& w : image.Werks) putShortString(out, w);
    built.IndexCountAt = static_cast<uint32_t>(out.size());
    putU32(out, static_cast<uint32_t>(image.TypeCodes.size()));
    uint32_t total = 0;
    for (const RangeImageTypeCode& t : image.TypeCodes) total += static_cast<uint32_t>(t.Entries.size());
    putU32(out, total);
    built.IndexAt = static_cast<uint32_t>(out.size());
    ImageBytes area;
    for (const RangeImageTypeCode& t : image.TypeCodes) {
        std::string code = t.TypeCode;
        code.resize(4, ' ');
        putBytes(out, code);
        putU32(out, static_cast<uint32_t>(area.size()));
        putU32(out, static_cast<uint32_t>(t.Entries.size()));
        for (const RangeImageEntry& e : t.Entries) putRangeEntry(area, e);
    }
    built.BulkAt = static_cast<uint32_t>(out.size());
    out.insert(out.end(), area.begin(), area.end());
    return built;
}

// ---- VPD1 ----
// Pattern elements, as stored: any character, a literal, or a set of bytes.
inline std::string vpicAny() { return std::string(1, '\0'); }
inline std::string vpicLiteral(char c) { return std::string(1, c); }
inline std::string vpicSet(const std::string& members) {
    return std::string(1, '\x01') + static_cast<char>(members.size()) + members;
}

struct VpicImageAssignment {
    uint32_t ElementId = 0;
    uint32_t StringIndex = 0;  // 0-based index into Strings
};

struct VpicImagePattern {
    std::vector<std::string> Elements;  // from vpicAny / vpicLiteral / vpicSet
    std::vector<VpicImageAssignment> Assignments;
};

struct VpicImageGroup {
    uint32_t YearFrom = 0;
    uint32_t YearTo = 0;
    std::vector<VpicImagePattern> Patterns;
};

struct VpicImageBlock {
    uint32_t MakeId = 0;  // 0: no make; else 1 + string index
    std::vector<VpicImageGroup> Groups;
};

inline ImageBytes encodeVpicBlock(const VpicImageBlock& block) {
    ImageBytes out;
    putVarint(out, block.MakeId);
    putVarint(out, static_cast<uint32_t>(block.Groups.size()));
    for (const VpicImageGroup& g : block.Groups) {
        putU16(out, g.YearFrom);
        putU16(out, g.YearTo);
        putVarint(out, static_cast<uint32_t>(g.Patterns.size()));
        for (const VpicImagePattern& p : g.Patterns) {
            putU8(out, static_cast<uint32_t>(p.Elements.size()));
            for (const std::string& e : p.Elements) putBytes(out, e);
            putU8(out, static_cast<uint32_t>(p.Assignments.size()));
            for (const VpicImageAssignment& a : p.Assignments) {
                putU8(out, a.ElementId);
                putVarint(out, a.StringIndex);
            }
        }
    }
    return out;
}

struct VpicImageWmi {
    std::string Key;    // 6 bytes: a WMI and three spaces, or a small-volume key
    ImageBytes Block;   // encodeVpicBlock(...) or raw bytes
};

// The element names stored in the head, in element-id order.
inline std::vector<std::string> defaultVpicElementNames() {
    return {"Make", "Model", "Series", "Trim", "Series2", "Trim2", "Body Class", "Drive Type",
            "Engine Model", "Displacement (L)", "Engine Number of Cylinders", "Fuel Type - Primary",
            "Engine Brake (hp) From", "Electrification Level", "Plant City", "Plant State",
            "Plant Country", "Plant Company Name"};
}

struct VpicImage {
    ImageHeader Header{"VPD1", 1, -1, "test patterns"};
    std::vector<std::string> ElementNames = defaultVpicElementNames();  // the loader skips 18
    std::vector<std::string> Strings;
    std::vector<VpicImageWmi> Wmis;  // index and blocks in this order; blocks back to back
    uint32_t TotalPatterns = 0;      // written as given; nothing reads it
};

inline BuiltImage buildVpicImage(const VpicImage& image) {
    BuiltImage built;
    ImageBytes& out = built.Bytes;
    putHeader(out, image.Header, VpicPatternsDescriptionLength);
    putU8(out, static_cast<uint32_t>(image.ElementNames.size()));
    for (const std::string& n : image.ElementNames) putShortString(out, n);
    built.StringCountAt = static_cast<uint32_t>(out.size());
    built.BlobSizeAt = built.StringCountAt + 4;
    putStringTable(out, image.Strings);
    built.IndexCountAt = static_cast<uint32_t>(out.size());
    putU32(out, static_cast<uint32_t>(image.Wmis.size()));
    putU32(out, image.TotalPatterns);
    built.IndexAt = static_cast<uint32_t>(out.size());
    uint32_t dataOffset = 0;
    for (const VpicImageWmi& w : image.Wmis) {
        std::string key = w.Key;
        key.resize(6, ' ');
        putBytes(out, key);
        putU32(out, dataOffset);
        dataOffset += static_cast<uint32_t>(w.Block.size());
    }
    built.BulkAt = static_cast<uint32_t>(out.size());
    for (const VpicImageWmi& w : image.Wmis) out.insert(out.end(), w.Block.begin(), w.Block.end());
    return built;
}
