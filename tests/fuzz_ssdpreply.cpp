// Any datagram from any sender: the parse must not crash, a row it accepts
// carries a listed model and the sender's address, and the same bytes
// always give the same fields.
#include "login/ssdpreply.h"

#include <QHostAddress>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_ssdpreply: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // The first byte picks the sender: a LAN address or a loopback one.
    const QHostAddress sender(size > 0 && (data[0] & 1) ? QStringLiteral("127.0.0.9")
                                                        : QStringLiteral("192.0.2.10"));
    const SsdpReply a = SsdpReply::parse(bytes, sender);
    const SsdpReply b = SsdpReply::parse(bytes, sender);
    check(a.valid == b.valid && a.modelname == b.modelname && a.nickname == b.nickname && a.uuid == b.uuid,
          "parse is not deterministic");
    if (a.valid) {
        check(a.modelname.startsWith(QLatin1String("RP-53N")) || a.modelname.startsWith(QLatin1String("MANUAL-IP")),
              "unlisted model accepted");
        check(a.ipaddr == sender.toString(), "row key is not the sender");
        check(a.virtualDevice == (sender.toString().startsWith(QLatin1String("127."))), "virtual flag wrong");
    }
    return 0;
}
