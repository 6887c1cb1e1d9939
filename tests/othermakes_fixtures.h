// Hand-made registry and pattern packs for the other-makes tests, opened into
// a Decoder the way the loaders would.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "othermakes/othermakes_types.h"
#include "pack_image_builder.h"
#include "packs/embedded.h"
#include "packs/readers.h"
#include "tables/decoder.h"

// A Decoder whose registry and pattern views show the given images. The
// loaders are called first so that their once-only flags are spent and no
// later lookup replaces the views. The images live as long as the fixture.
struct PackedDecoder {
    Decoder D;
    BuiltImage Wmi;
    BuiltImage Vpic;

    void openWmi(BuiltImage image) {
        Wmi = std::move(image);
        D.loadWmiRegistry();
        ASSERT_TRUE(parseWmiRegistryPack(Wmi.Bytes.data(), Wmi.size(), D.WmiRegistry));
    }
    void openVpic(BuiltImage image) {
        Vpic = std::move(image);
        D.loadVpicPatterns();
        ASSERT_TRUE(parseVpicPatternPack(Vpic.Bytes.data(), Vpic.size(), D.VpicPatterns));
        D.forgetVpicGroupIndex();  // the new image may sit where the old one was
    }
};

// A Decoder with the embedded registry and a pattern image (the embedded one
// unless given) open, whichever Decoder of this process spent the loaders'
// one attempt. The image must outlive the fixture.
struct EmbeddedDecoder {
    Decoder D;
    bool Wmi = false;
    bool Vpic = false;
    explicit EmbeddedDecoder(const unsigned char* vpic = qv_pack_vpic_patterns,
                             uint32_t vpicSize = VpicPatternsPackSize) {
        D.loadWmiRegistry();
        D.loadVpicPatterns();
        Wmi = parseWmiRegistryPack(qv_pack_wmi_registry, WmiRegistryPackSize, D.WmiRegistry);
        Vpic = parseVpicPatternPack(vpic, vpicSize, D.VpicPatterns);
        D.forgetVpicGroupIndex();
    }
};

// One pattern from a compact element text: '.' any character, '[xyz]' a set,
// anything else a literal.
inline VpicImagePattern pattern(const std::string& elements, std::vector<VpicImageAssignment> assignments) {
    VpicImagePattern p;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i] == '.') {
            p.Elements.push_back(vpicAny());
        } else if (elements[i] == '[') {
            const size_t close = elements.find(']', i);
            p.Elements.push_back(vpicSet(elements.substr(i + 1, close - i - 1)));
            i = close;
        } else {
            p.Elements.push_back(vpicLiteral(elements[i]));
        }
    }
    p.Assignments = std::move(assignments);
    return p;
}

inline VpicImageWmi wmiBlock(const std::string& key, const VpicImageBlock& block) {
    return VpicImageWmi{key, encodeVpicBlock(block)};
}
