// Bytes from the device, as any number of reads: each input goes to two
// fresh logged-in clients, once whole and once in pieces. Neither may crash
// or keep more than one line's limit of tail; without a zero byte (which cuts
// a read) both must emit the same items.
#include "fuzzmodel.h"
#include "mixerprotocol.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_replyparser: %s\n", what);
        std::abort();
    }
}

struct Client
{
    Client()
    {
        QObject::connect(&client, &MixerProtocol::readyRead, [this](const QString& s) {
            items << QStringLiteral("R") + s;
        });
        QObject::connect(&client, &MixerProtocol::readyReadMeter, [this](const QString& s) {
            items << QStringLiteral("M") + s;
        });
        // The connection is gone after an error; no further read would come.
        QObject::connect(&client, &MixerProtocol::errorFromTCP, [this] { dead = true; });
        f_qml_loaded = false;
        client.processReceived("Login Successful\r\n");
        f_qml_loaded = true;
    }

    void feed(const QByteArray& read)
    {
        if (dead)
            return;
        client.processReceived(read);
        check(client.pendingBytes() <= ReplyFramer::maxLineBytes, "tail over the line limit");
    }

    MixerProtocol client;
    QStringList items;
    bool dead = false;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzmodel::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    {
        Client whole;
        whole.feed(input);

        // Piece sizes cycle through small and TCP-like lengths, starting at
        // a point that depends on the input.
        static const int sizes[] = {1, 2, 3, 5, 8, 13, 64, 1460};
        constexpr int kinds = int(sizeof sizes / sizeof sizes[0]);
        Client pieces;
        int k = int(size % kinds);
        for (int at = 0; at < input.size(); at += sizes[k], k = (k + 1) % kinds)
            pieces.feed(input.mid(at, sizes[k]));

        if (!input.contains('\0'))
            check(whole.items == pieces.items, "items differ between whole and pieces");
    }
    fuzzmodel::endInput();
    return 0;
}
