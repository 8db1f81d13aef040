#pragma once

#include "models/protocollink.h"
#include "models/reportedmodel.h"
#include "sendqueue.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class MixerProtocol;
class YkPresetNode;

// The ten preset slots of the connected device. The slot arrays change only
// from the device's PRESET items (and the resets before a list read and a
// login); the rows
// for the preset page are rebuilt from them when a list read ends. Operations
// only queue commands, except load, which marks the settings as equal to the
// preset at once and waits for the device to answer its line; a refused
// recall takes that back. Also runs the export batch and names an imported
// slot.
//
// Reported values (reported()): the current preset's values as they come,
// and per slot (channel = slot number - 1) the rows' "presetName", "lock"
// and "cleared", as the rows show them: marked at each rebuild for the
// values the device reported in the read behind it, gone when the rows go.
// "slot" stands for all three: the row shows what the device holds.
class YkPresetList : public ReportedModel
{
    Q_OBJECT
    Q_PROPERTY(int numOfPresets READ numOfPresets NOTIFY numOfPresetsChanged)
    Q_PROPERTY(int currentPreset READ currentPreset NOTIFY currentPresetChanged)
    Q_PROPERTY(bool compare READ compare NOTIFY compareChanged)
    Q_PROPERTY(QString currentPresetName READ currentPresetName NOTIFY currentPresetNameChanged)
    Q_PROPERTY(QString presetCurrentName READ presetCurrentName NOTIFY presetCurrentNameChanged)
    Q_PROPERTY(bool isKeepName READ isKeepName NOTIFY isKeepNameChanged)
    Q_PROPERTY(bool isKeepNetwork READ isKeepNetwork NOTIFY isKeepNetworkChanged)
    Q_PROPERTY(QList<QObject*> sorted_list READ sortedList NOTIFY sorted_listChanged)
    Q_PROPERTY(bool isSorted READ isSorted NOTIFY isSortedChanged)
    // The last recall: waiting for the device's answer to its line, and
    // whether that answer came (false too when the recall was lost).
    Q_PROPERTY(bool recallPending READ recallPending NOTIFY recallChanged)
    Q_PROPERTY(bool recallCompleted READ recallCompleted NOTIFY recallChanged)

public:
    static inline const QString PARAM = QStringLiteral("PRESET");
    static inline const QString PARAM_CURRENT = QStringLiteral("CUR");
    static inline const QString PARAM_LOAD = QStringLiteral("LOAD");
    static inline const QString PARAM_SAVE = QStringLiteral("SAVE");
    static inline const QString PARAM_COMPARE = QStringLiteral("CMP");
    static inline const QString PARAM_COMPARE_SAME = QStringLiteral("SAME");
    static inline const QString PARAM_COMPARE_DIFFERENT = QStringLiteral("DIFF");
    static inline const QString PARAM_CURRENT_NAME = QStringLiteral("NAME");
    static inline const QString PARAM_NAME = QStringLiteral("NAME");
    static inline const QString PARAM_LOCK = QStringLiteral("LOCK");
    static inline const QString PARAM_LOCK_ON = QStringLiteral("ON");
    static inline const QString PARAM_LOCK_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_COPY = QStringLiteral("COPY");
    static inline const QString PARAM_CLEAR = QStringLiteral("CLEAR");
    static inline const QString PARAM_CLEARED = QStringLiteral("CLEARED");
    static inline const QString PARAM_IMPORTMODE = QStringLiteral("IMPORTMODE");
    static inline const QString PARAM_KEEP_NONE = QStringLiteral("KEEP_NONE");
    static inline const QString PARAM_KEEP_NAME = QStringLiteral("KEEP_NAME");
    static inline const QString PARAM_KEEP_NETWORK = QStringLiteral("KEEP_NETWORK");
    static inline const QString PARAM_KEEP_ALL = QStringLiteral("KEEP_ALL");
    // The tag the recall line carries; the device echoes it in its answer.
    static inline const QString RECALL_TAG = QStringLiteral("PRESETLOAD");

    static constexpr int PRESET_COUNT = 10;

    // One export of a batch: the row's name, the file chosen for it and how
    // it ended.
    struct ExportRecord
    {
        enum State { Pending, Written, Failed };
        QString presetName;
        QString fileName;
        State state = Pending;
    };

    explicit YkPresetList(QObject* parent = nullptr);
    ~YkPresetList() override;

    // Bound by the hub; until then every text is dropped.
    void setMixerProtocol(MixerProtocol* client);

    Q_INVOKABLE void initialize();
    Q_INVOKABLE void initializeForImport();
    // Back to the start for the next device: no slot known, no rows, no
    // recall; the sort order, the export batch and the file extension stay.
    void resetState();
    Q_INVOKABLE void exportToFile(int target_no, QString model_name);
    Q_INVOKABLE void cleared(int target);
    Q_INVOKABLE void save(int target, QString preset_name);
    // True when the recall went out; one that could not ends at once, failed.
    Q_INVOKABLE bool load(int target_no);
    Q_INVOKABLE void lock(int target_no, bool f_lock);
    Q_INVOKABLE void copy(int src_no);
    Q_INVOKABLE void setName(int target, QString name);
    Q_INVOKABLE void setCurrentName(QString name);
    Q_INVOKABLE void clearPresetDataToUI();
    Q_INVOKABLE void selectedDelete();
    Q_INVOKABLE void selectedExport(QString modelname);
    Q_INVOKABLE void setloadSettings(bool isKeepNetwork, bool isKeepDanteName);
    Q_INVOKABLE void setVirtualDevice(bool arg);
    Q_INVOKABLE void update_sorted_list();
    Q_INVOKABLE void sortPresetList(int sortType);

    // One item with "PRESET/" cut off (3/NAME:"Stage").
    void receivedDataPreset(const QString& item);
    QStringList getInitializeStrings() const;
    // Lowest free slot 1..10, or 0 when every slot is used.
    int get_cleared_preset_no() const;
    void presetDataToUI();
    void completedExportToFile();
    void exportToFileError();
    // The connection is gone: a running export batch ends here, every
    // export not yet written failed, and its outcome is shown at once
    // (the queue that would carry it went with the connection).
    void connectionLost();
    // "NO:<n>:NAME:<file name>"; the file name may hold ":".
    void completedImportFromFile(QString arg);
    // The device answered the oldest waiting recall line: its tag came
    // back clean (done) or refused. A refused recall leaves compare as the
    // device last reported it and reads it again. An answer with no recall
    // waiting changes nothing.
    void recallAnswered(bool done);
    // The connection ended or timed out: every recall still waiting fails,
    // oldest first.
    void recallLost();
    // The name to send for slot n: quotes and control characters removed,
    // cut to the device's 96 bytes, numbered with "_k" while another used
    // slot holds it.
    QString getNewPresetNameCandidate(int n, QString name, bool keep) const;

    int numOfPresets() const { return m_numOfPresets; }
    int currentPreset() const { return m_current.preset; }
    bool compare() const { return m_current.compare; }
    QString currentPresetName() const { return m_current.name; }
    QString presetCurrentName() const { return m_presetCurrentName; }
    bool isKeepName() const { return m_current.isKeepName; }
    bool isKeepNetwork() const { return m_current.isKeepNetwork; }
    QList<QObject*> sortedList() const;
    bool isSorted() const { return m_isSorted; }
    bool recallPending() const { return m_recall.waiting > 0; }
    bool recallCompleted() const { return m_recall.completed; }

    // Slot n (1..10) as last reported; out of range reads as a free slot.
    // slotRead: the device reported all three of its values since the last
    // list read began.
    bool slotRead(int n) const;
    QString slotName(int n) const;
    bool slotLocked(int n) const;
    bool slotCleared(int n) const;
    const QList<YkPresetNode*>& nodeList() const { return m_nodeList; }
    const QList<YkPresetNode*>& sortedNodes() const { return m_sortedList; }
    bool virtualDevice() const { return m_virtualDevice; }
    QString extension() const { return m_extension; }
    // The running batch, oldest first; empty when none runs.
    const QVector<ExportRecord>& exportRecords() const { return m_exportedPairs; }

signals:
    void numOfPresetsChanged();
    void currentPresetChanged();
    void compareChanged();
    void currentPresetNameChanged();
    void presetCurrentNameChanged();
    void isKeepNameChanged();
    void isKeepNetworkChanged();
    void presetListCompleted();
    void sorted_listChanged();
    void isSortedChanged();
    void recallChanged();
    // One recall ended: once for every load(), from its answer, the loss of
    // the connection, or at once when nothing was sent. A reset ends none.
    void recallEnded(bool completed);

private:
    static bool inRange(int n) { return n >= 1 && n <= PRESET_COUNT; }
    // Range guard of an operation; refuses with a debug line.
    static bool checkSlot(const char* operation, int n);
    void resetSlots();
    void queueListRead();
    static QString renameText(int n, const QString& name);
    // Returns the rename's number in the queue.
    quint64 setNameInternal(int n, const QString& name);
    // setName, the rename itself tied as given.
    void queueRename(int n, const QString& name, SendQueue::Tie tie = {});
    int getIndexFromPresetNo(int no) const;
    bool clashes(int n, const QString& candidate) const;

    void startBatch(const QString& modelName, const QList<int>& numbers);
    void startExportToFile();
    QString exportFileName(const QString& presetName);
    // The summary goes through the queue, behind what the batch queued,
    // or straight to the screens when the connection is gone.
    void finishExportBatch(bool direct = false);
    // The export the transfer is working on, or null.
    ExportRecord* pendingExport();

    // The oldest waiting recall was refused: compare back to the device's
    // last report, and read again.
    void recallRefused();
    // Ends the oldest waiting recall (sent), or one that was never sent,
    // which leaves the waiting ones as they are.
    void endRecall(bool completed, bool sent);

    void publishNodes();
    // The slot marks as the rows show them; false: no rows, nothing known.
    void publishSlotsReported(bool rows);
    // Rows in neither list go with deleteLater: the screens drop them once
    // they see the lists that replaced them.
    void releaseUnlistedRows();

    ProtocolLink m_link;

    // The device's current preset and import mode as it reported them.
    struct Current
    {
        int preset = 1;
        bool compare = false;
        // What the device last said of compare; load claims a match at once.
        bool reportedCompare = false;
        QString name;
        bool isKeepName = false;
        bool isKeepNetwork = false;
    };
    // The slots as the device reported them; a fresh record has every slot
    // free and nothing read. Only a slot the device itself reported free may
    // receive a copy or an import: one whose answer was an error may hold a
    // preset.
    struct Slots
    {
        Slots() { cleared.fill(true); }
        std::array<bool, PRESET_COUNT> lock{};
        std::array<bool, PRESET_COUNT> cleared;
        std::array<QString, PRESET_COUNT> name;
        std::array<bool, PRESET_COUNT> nameRead{};
        std::array<bool, PRESET_COUNT> lockRead{};
        std::array<bool, PRESET_COUNT> clearedRead{};
    };

    const int m_numOfPresets = PRESET_COUNT;
    Current m_current;
    QString m_presetCurrentName;
    bool m_virtualDevice = false;
    // Set before any login too, so that a file name never lacks it and an
    // import name is never cut to nothing.
    QString m_extension;
    Slots m_slots;
    QList<YkPresetNode*> m_nodeList;
    QList<int> m_exportQueue;
    QVector<ExportRecord> m_exportedPairs;
    QString m_exportModelName;
    bool m_exportRunning = false;
    QList<YkPresetNode*> m_sortedList;
    bool m_isSorted = false;
    // Recall lines sent and not yet answered, and how the last one ended.
    struct Recall
    {
        int waiting = 0;
        bool completed = false;
    };
    Recall m_recall;
};
