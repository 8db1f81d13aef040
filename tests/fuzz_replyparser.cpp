// Bytes from the device, as any number of reads: each input goes to two
// fresh logged-in clients, once whole and once cut at points drawn from the
// input, and cut so to one that has not logged in yet (login texts cut
// anywhere). None may crash or keep more than one line's limit of tail;
// without a zero byte (which cuts a read) the first two must emit the same
// items.
#include "fuzzmodel.h"
#include "mixerprotocol.h"

#include <QRandomGenerator>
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
    explicit Client(bool logIn = true)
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
        if (logIn)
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

        // Cut where TCP might: pieces of a few bytes or of a segment, at
        // points drawn from the input itself, so a finding replays.
        QRandomGenerator cuts(qHash(input));
        const auto piece = [&cuts] { return 1 + int(cuts.bounded(quint32(cuts.bounded(2) ? 8 : 1460))); };
        Client pieces;
        for (int at = 0, n = 0; at < input.size(); at += n) {
            n = piece();
            pieces.feed(input.mid(at, n));
        }
        Client login(false);
        for (int at = 0, n = 0; at < input.size(); at += n) {
            n = piece();
            login.feed(input.mid(at, n));
        }

        if (!input.contains('\0'))
            check(whole.items == pieces.items, "items differ between whole and pieces");
    }
    fuzzmodel::endInput();
    return 0;
}
