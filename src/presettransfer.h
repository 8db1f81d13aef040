#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Where an export answer sits in one read from the device, and what it says.
// Every number is taken from the answer's own line, after its tag, so a
// notification in the same read cannot feed it a size.
struct ExportAnswer
{
    enum Kind {
        None,  // the read holds no answer of the current export step
        Start, // total known
        Chunk, // size bytes at dataAt belong at offset
        End,
        Error,      // an answer that breaks the dialogue; reason says how
        Incomplete, // the answer has begun (at lineStart); its rest is still coming
    };
    Kind kind = None;
    int lineStart = 0; // first byte of the answer's line
    int end = 0;       // first byte after the answer (its line end included)
    qint64 total = 0;
    qint64 offset = 0;
    qint64 size = 0;
    int dataAt = 0;
    const char* reason = "";
};

// Parses the bytes held in an export state. receiving: the size is known
// (total) and data answers for preset presetNo are expected; otherwise the
// start answer is. An answer that TCP cut is Incomplete until its rest is
// there; only what more bytes cannot mend is an Error. No allocation, no
// state: the fuzzer drives it directly.
ExportAnswer parseExportAnswer(const QByteArray& read, bool receiving, int presetNo, qint64 total);

// The preset transfer dialogues without a socket: each call hands back the
// bytes to write next or the outcome. The owner writes, guards and raises
// the notices.
class PresetTransfer
{
public:
    enum State {
        Idle = 0,
        ExportStarting = 1,
        ExportReceiving = 2,
        ImportStarting = 4,
        ImportSending = 5,
        ImportEnding = 6,
    };

    // Larger images are refused both ways (other models' images are bigger
    // than the stage box's 4096 bytes, none comes near this).
    static constexpr qint64 maxImageBytes = 1024 * 1024;
    static constexpr int importChunkBytes = 512;
    // Data answers in a row that add no byte before the export is given up.
    static constexpr int maxStalledChunks = 8;
    // An answer's text (data aside) longer than this without its line end
    // is no answer that more bytes could complete.
    static constexpr int maxAnswerHead = 4096;

    struct Step
    {
        enum Kind {
            Ignore, // not an answer of this transfer
            Write,  // write bytes, guarded
            Done,
            Failed,
        } kind = Ignore;
        QByteArray bytes;
        QString reason;
    };

    State state() const { return m_state; }
    bool exporting() const { return m_state == ExportStarting || m_state == ExportReceiving; }
    bool importing() const { return m_state >= ImportStarting; }

    // The start line; the state becomes ExportStarting.
    QByteArray startExport(int presetNo);
    // Every read in an export state is held here until the answer in it is
    // whole, wherever TCP cut it.
    void feedExport(const QByteArray& read);
    // The answer of the current step in the bytes held. ahead gets the
    // bytes before it (or every complete line when there is none): ordinary
    // lines for the reply parser. None or Incomplete: wait for the next read.
    ExportAnswer nextExportAnswer(QByteArray& ahead);
    // Acts on what nextExportAnswer() found and lets its bytes go. Done
    // leaves the image for takeExportImage().
    Step exportAnswer(const ExportAnswer& a);
    // The bytes held behind the last answer once the export is over: the
    // reply parser's.
    QByteArray takeExportBytes();
    // Received in an export state and not yet taken.
    const QByteArray& heldBytes() const { return m_held; }
    QByteArray takeExportImage();
    int exportPresetNo() const { return m_exportNo; }

    // The start line, or Failed for an image above the cap. The image is
    // copied: whatever the caller does to its buffer later is not sent.
    Step startImport(int presetNo, const QByteArray& image);
    // The items of one received line in an import state.
    Step importAnswer(const QStringList& items);
    // Whether the items take the import's last line without an error, as
    // importAnswer would: a refusal is not one.
    bool acceptsImportLine(const QStringList& items) const;
    int importPresetNo() const { return m_importNo; }
    int importOffset() const { return m_importOffset; }

    void reset();

    // The head of an import data line, for the log (the bytes stay out).
    static QByteArray lineHead(const QByteArray& line);

private:
    enum class ImportReply { None, Accepted, Refused };
    ImportReply importReply(const QStringList& items) const;
    Step fail(const QString& reason);
    Step takeAnswer(const ExportAnswer& a);
    Step nextImportLine();

    State m_state = Idle;
    int m_exportNo = 0;
    QByteArray m_held; // received in an export state, not yet taken
    QByteArray m_exportRequest;
    QByteArray m_image;
    qint64 m_received = 0;
    int m_stalled = 0;
    int m_importNo = 0;
    int m_importOffset = 0;
};
