#include "platform/store_document.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// libFuzzer over the settings-store reader: any bytes at all may be on disk.
// Whatever the reader takes must be written back in a form that it reads
// again to the very same file, or a save would change the player's values.

namespace {

[[noreturn]] void broken(const char *what, const QByteArray &written)
{
    std::fprintf(stderr, "fuzz_store: %s\nwritten (%lld bytes): %s\n", what,
                 static_cast<long long>(written.size()), written.toPercentEncoding(" =[];\"\\").constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString problem;
    const std::optional<platform::StoreDocument> document = platform::StoreDocument::parse(bytes, &problem);
    if (!document)
        return 0;
    const QByteArray written = document->toBytes();
    const std::optional<platform::StoreDocument> again = platform::StoreDocument::parse(written, &problem);
    if (!again)
        broken("the store as written does not read back", written);
    if (again->toBytes() != written)
        broken("the store as written reads back to other values", written);
    return 0;
}
