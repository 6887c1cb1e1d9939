// Any bytes as batch input. The first byte picks the run's settings (format,
// strict, an asserted year or none); the rest is split into lines as the
// batch reads standard input, and each line goes through processInputLine and
// decodeVin. The rest is then also taken as one single line, so very long
// lines, NUL bytes and white-space-only lines reach both as they are.
#include <cstdint>
#include <string>

#include "cli/batch.h"
#include "cli/text.h"
#include "fuzz/fuzz_support.h"
#include "tables/decoder.h"

namespace {

Decoder& decoder() {
    static Decoder d;
    static const bool silenced = (discardStandardStreams(), true);
    (void)silenced;
    return d;
}

// The years the settings byte can assert: none, the ends of the range, and
// one of each 30-year cycle.
constexpr int32_t Years[8] = {0, 0, 0, 1980, 2039, 1999, 2010, 2024};

void runLine(BatchContext& context, const std::string& line) {
    processInputLine(context, line);
    (void)context.DecoderRef.decodeVin(line, 0);
    (void)context.DecoderRef.decodeVin(toUpperCopy(trimCopy(line)), context.Year);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Decoder& d = decoder();
    const uint8_t settings = size > 0 ? data[0] : 0;
    const std::string text(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);

    int32_t year = Years[settings & 7];
    bool usageErrorSeen = false;
    bool invalidSeen = false;
    bool strict = (settings & 8) != 0;
    OutputFormat format = static_cast<OutputFormat>((settings >> 4) % 3);
    bool headerPrinted = false;
    char separator = format == OutputFormat::TSV ? '\t' : ',';
    HeaderState header{format, headerPrinted, separator};
    BatchContext context{year, d, usageErrorSeen, invalidSeen, strict, format, header, separator};

    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        runLine(context, text.substr(start, end - start));
        start = end + 1;
    }
    runLine(context, text);
    return 0;
}
