#include "cli/interactive.h"

#include <iostream>
#include <string>

#include "cli/program_info.h"
#include "cli/text.h"
#include "core/vin_core.h"
#include "tables/decoder.h"

namespace {

const char SeparatorLine[] = "===============================================\n";

void writeBanner() {
    std::string banner;
    banner += SeparatorLine;
    banner += "   ";
    banner += ProgramName;
    banner += " - MULTI-MAKE VIN DECODER       \n";
    banner += SeparatorLine;
    banner += "Supported makes and formats:\n";
    banner += "  Ford  - deep decode: 1980 (11-char), 1981-1986,\n";
    banner += "          1987-1996 (incl. 97-98 F250 HD/F350), 1999+\n";
    banner += "  BMW   - 17-char type-code decode (ETK all-markets to 2020, +vPIC US)\n";
    banner += "  Other - structural decode: WMI, model year, check digit\n";
    banner += SeparatorLine;
    banner += "   ";
    banner += ProgramName;
    banner += " v";
    banner += ProgramVersion;
    banner += " by ";
    banner += MakerName;
    banner += '\n';
    banner += SeparatorLine;
    std::cout << banner;
}

bool wantsAnother(const std::string& answer) {
    return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

// Reads the dialogue's first word without a byte-order mark that opens the
// input. When the first byte is the mark's, `>>` skips nothing, so the word
// begins at the input's very first byte; a mark followed by white space leaves
// nothing of the word, and the next word is read.
bool readFirstWord(std::istream& in, std::string& word) {
    const bool markPossible = in.peek() == std::char_traits<char>::to_int_type(ByteOrderMark[0]);
    if (!(in >> word)) return false;
    if (!markPossible || !word.starts_with(ByteOrderMark)) return true;
    word.erase(0, ByteOrderMark.size());
    return !word.empty() || static_cast<bool>(in >> word);
}

}  // namespace

int runInteractive(Decoder& decoder, const RunOptions& options) {
    writeBanner();
    std::string answer = "y";
    std::string word;
    bool firstWord = true;
    // Reading from std::cin flushes std::cout first, so every prompt is shown
    // before the program waits.
    while (wantsAnother(answer)) {
        std::cout << "\nEnter a VIN to decode: ";
        if (!(firstWord ? readFirstWord(std::cin, word) : static_cast<bool>(std::cin >> word))) break;
        firstWord = false;
        const std::string vin = toUpperCopy(word);
        bool decode = true;
        if (options.Year != 0 && isValidVinFormat(vin)) {
            if (vin.size() == 11) {
                std::cerr << "note: --year does not apply to the 11-char 1980 format; ignored for " + vin + "\n";
            } else if (!decoder.isYearConsistent(vin, options.Year)) {
                std::cerr << "--year " + std::to_string(options.Year) + " is inconsistent with position 10 ('" +
                                 vin[9] + "') of " + vin + "\n";
                decode = false;
            }
        }
        if (decode) {
            const DecodeResult result = decoder.decodeVin(vin, options.Year);
            decoder.printReport(result);
        }
        std::cout << "Decode another VIN? (y/n): ";
        if (!(std::cin >> answer)) break;
    }
    std::cout << "\nThank you for using " << ProgramName << "!\n" << SeparatorLine;
    return 0;
}
