/*
 * Keeps what a device reports about its preset slots, shows it as rows and turns user actions into
 * commands. A list read asks for all slots in one request; receivedDataPreset files the answers in
 * m_slots, and presetDataToUI builds new rows from them, which sorted_list shows in a second
 * order. Actions that change a slot end in a fresh list read, so the screen shows the device's
 * answer and not a guess. Recalls are counted until each is answered. Exports run one slot at a
 * time, and the end of one starts the next.
 */
#include "ykpresetlist.h"

#include "exportedfile.h"
#include "mixerprotocol.h"
#include "models/commandtext.h"
#include "models/resetnotifier.h"
#include "notices.h"
#include "rootcontext.h"
#include "sendqueue.h"
#include "w74.h"
#include "ykpresetnode.h"

#include <QDebug>
#include <QVariant>

#include <algorithm>

namespace {

// These texts go through m_link.get just as the device reads do, so their place among the calls
// matters.
const QString showBusyPresetGet = QStringLiteral("APPINTERNAL/SHOWBUSY:PRESETGET");
const QString showBusyPresetLock = QStringLiteral("APPINTERNAL/SHOWBUSY:PRESETLOCK");
const QString markerPresetGet = QStringLiteral("CID:PRESETGET");
const QString markerPresetLock = QStringLiteral("CID:PRESETLOCK");
const QString showBusyExport = QStringLiteral("APPINTERNAL/SHOWBUSY:EXPORTCOMPLETED");
const QString hideBusyExport = QStringLiteral("APPINTERNAL/HIDEBUSY:EXPORTCOMPLETED");
const QString hideBusyImport = QStringLiteral("APPINTERNAL/HIDEBUSY:IMPORT");
const QString uiMessage = QStringLiteral("APPINTERNAL/UIMESSAGE:");
const QString exportError = QStringLiteral("EXPORT ERROR");
const QString contextName = QStringLiteral("presetModel");
const QString defaultExtension = QStringLiteral(".r53p");
// The row values a slot's marks name.
const char* const slotValues[] = {"presetName", "lock", "cleared"};

// A decimal number, or 0 when the text is none.
int decimal(const QString& text)
{
    // 0 is no slot number, so bad text fails the range check that follows.
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

// Name limits count bytes, not characters: an accented letter can take two.
int utf8Bytes(const QString& text)
{
    return text.toUtf8().size();
}

} // namespace

YkPresetList::YkPresetList(QObject* parent)
    : ReportedModel(parent)
    , m_extension(defaultExtension)
{
    addReportedProperties({"numOfPresets", "presetCurrentName", "sorted_list", "isSorted", "recallPending",
                           "recallCompleted"});
    // One mark per slot for each row value; publishSlotsReported sets them later under the same
    // names.
    for (const char* value : slotValues)
        addReportedList(value, PRESET_COUNT);
    addReportedGroup("slot", {slotValues[0], slotValues[1], slotValues[2]});
}

YkPresetList::~YkPresetList() = default;

void YkPresetList::setMixerProtocol(MixerProtocol* client)
{
    m_link.bind(client);
}

// Callers index m_slots with n - 1 right after this, so a number out of range has to stop here.
bool YkPresetList::checkSlot(const char* operation, int n)
{
    if (inRange(n))
        return true;
    qDebug() << "YkPresetList" << operation << "out of range" << n;
    return false;
}

void YkPresetList::resetSlots()
{
    // Drops values and read flags together, so no flag outlives its value. The rows are separate
    // objects and stay on screen.
    m_slots = Slots();
}

QStringList YkPresetList::getInitializeStrings() const
{
    // Paths come without the PARAM prefix, which queueListRead adds: four general ones, then three
    // for each slot, those of slot 3 starting with "3/".
    QStringList paths{PARAM_CURRENT, PARAM_CURRENT_NAME, PARAM_COMPARE, PARAM_IMPORTMODE};
    for (int n = 1; n <= PRESET_COUNT; ++n) {
        const QString slot = QString::number(n) + u'/';
        paths << slot + PARAM_NAME << slot + PARAM_LOCK << slot + PARAM_CLEARED;
    }
    return paths;
}

void YkPresetList::queueListRead()
{
    QStringList items;
    for (const QString& path : getInitializeStrings())
        items.append(PARAM + u'/' + path);
    // One request for the whole list, its items parted by spaces.
    m_link.get(items.join(u' '));
}

void YkPresetList::initialize()
{
    // Emptied before the read, so an item the device leaves out counts as unread and does not keep
    // an old value. Until the answers arrive, copy turns its source down as not read.
    resetSlots();
    m_link.get(showBusyPresetGet);
    queueListRead();
    // Goes out last, behind the reads it marks the end of.
    m_link.get(markerPresetGet);
}

void YkPresetList::resetState()
{
    // Made before the first change and told to emit after the last, so listeners find the finished
    // state.
    ResetNotifier changes(*this);
    resetSlots();
    m_current = Current();
    m_recall = Recall();
    m_nodeList.clear();
    m_sortedList.clear();
    publishNodes();
    clearReported();
    changes.emitChanged();
    // Comes after the signals, which give listeners the chance to let go of the old rows; both
    // lists were emptied above, so nothing holds them here.
    releaseUnlistedRows();
}

void YkPresetList::initializeForImport()
{
    // The same read as initialize under its own texts. The import's busy sign is taken down by
    // completedImportFromFile.
    resetSlots();
    m_link.get(QStringLiteral("APPINTERNAL/SHOWBUSY:PRESETGETFORIMPORT"));
    queueListRead();
    m_link.get(QStringLiteral("CID:PRESETGETFORIMPORT"));
    m_link.get(QStringLiteral("APPINTERNAL/SHOWBUSY:IMPORT"));
}

// Takes one item without the PARAM prefix; its first part is a general key or a slot number.
// General values are announced at once, while slot values wait in m_slots until presetDataToUI
// builds the rows.
void YkPresetList::receivedDataPreset(const QString& item)
{
    const int colon = item.indexOf(u':');
    if (colon < 0)
        return;
    const QString key = item.left(colon);
    // Only the first colon splits, so a name may hold colons: a value "A:B" in quotes is stored as
    // A:B.
    QString value = item.mid(colon + 1);
    value.remove(u'"');
    const QStringList parts = key.split(u'/');
    const QString first = parts.value(0);
    const QString second = parts.value(1);

    if (first == PARAM_CURRENT) {
        m_current.preset = decimal(value);
        markReported("currentPreset");
        emit currentPresetChanged();
    } else if (first == PARAM_COMPARE) {
        // The device's word sets both fields. load sets compare alone, and recallRefused returns
        // to reportedCompare.
        m_current.compare = m_current.reportedCompare = value == PARAM_COMPARE_SAME;
        markReported("compare");
        emit compareChanged();
    } else if (first == PARAM_CURRENT_NAME) {
        m_current.name = value;
        markReported("currentPresetName");
        emit currentPresetNameChanged();
    } else if (first == PARAM_IMPORTMODE) {
        // PARAM_KEEP_ALL counts for both switches, the reverse of setloadSettings. A value that is
        // none of the three clears both.
        m_current.isKeepName = value == PARAM_KEEP_NAME || value == PARAM_KEEP_ALL;
        m_current.isKeepNetwork = value == PARAM_KEEP_NETWORK || value == PARAM_KEEP_ALL;
        markReported("isKeepName");
        markReported("isKeepNetwork");
        emit isKeepNameChanged();
        emit isKeepNetworkChanged();
    } else if (second == PARAM_NAME || second == PARAM_LOCK || second == PARAM_CLEARED) {
        const int n = decimal(first);
        // Text that is no number arrives as 0 and is dropped here, before it can become index -1.
        if (!checkSlot("receivedDataPreset", n))
            return;
        const int i = n - 1;
        if (second == PARAM_NAME) {
            m_slots.name[i] = value;
            m_slots.nameRead[i] = true;
        } else if (second == PARAM_LOCK) {
            m_slots.lock[i] = value == PARAM_LOCK_ON;
            m_slots.lockRead[i] = true;
        } else {
            m_slots.cleared[i] = value == QLatin1String("TRUE");
            m_slots.clearedRead[i] = true;
        }
    } else {
        qDebug() << "receivedDataPreset" << "未実装" << item;
    }
}

// Gives the lowest empty slot, or 0 when there is none. The read flag is needed as well: a slot
// not yet read may hold a preset, and copy would write over it.
int YkPresetList::get_cleared_preset_no() const
{
    for (int i = 0; i < PRESET_COUNT; ++i) {
        if (m_slots.cleared[i] && m_slots.clearedRead[i])
            return i + 1;
    }
    return 0;
}

QString YkPresetList::slotName(int n) const
{
    return inRange(n) ? m_slots.name[n - 1] : QString();
}

bool YkPresetList::slotLocked(int n) const
{
    return inRange(n) && m_slots.lock[n - 1];
}

bool YkPresetList::slotCleared(int n) const
{
    // A number out of range counts as cleared, as a slot that holds nothing.
    return !inRange(n) || m_slots.cleared[n - 1];
}

// True once name, lock and cleared have all arrived since the last reset; the three come as
// separate items.
bool YkPresetList::slotRead(int n) const
{
    if (!inRange(n))
        return false;
    const int i = n - 1;
    return m_slots.nameRead[i] && m_slots.lockRead[i] && m_slots.clearedRead[i];
}

// ---- rows -------------------------------------------------------------

void YkPresetList::presetDataToUI()
{
    QList<YkPresetNode*> rows;
    rows.reserve(PRESET_COUNT);
    // New rows on every rebuild, filled from m_slots alone: what was set on an old row, such as
    // its selection, is not carried over.
    for (int i = 0; i < PRESET_COUNT; ++i) {
        auto* row = new YkPresetNode(this);
        row->setPresetName(m_slots.name[i]);
        row->setLock(m_slots.lock[i]);
        row->setCleared(m_slots.cleared[i]);
        row->setNo(i + 1);
        rows.append(row);
    }
    m_nodeList = rows;
    // Before the rows: a screen that acts on the new rows finds their
    // marks in place.
    publishSlotsReported(true);
    // Refills the sorted list from the new rows. It has to run before releaseUnlistedRows, which
    // keeps any row that list still holds.
    sortPresetList(m_isSorted ? 1 : 0);
    publishNodes();
    emit presetListCompleted();
    releaseUnlistedRows();
}

void YkPresetList::clearPresetDataToUI()
{
    // The rows stay alive: sorted_list still shows them until the next
    // ordering, and they are released at the next rebuild.
    m_nodeList.clear();
    // With no rows to show, all marks are taken back, even those of slots that were read.
    publishSlotsReported(false);
    publishNodes();
    emit presetListCompleted();
}

void YkPresetList::publishSlotsReported(bool rows)
{
    bool changed = false;
    for (int i = 0; i < PRESET_COUNT; ++i) {
        const bool read[] = {m_slots.nameRead[i], m_slots.lockRead[i], m_slots.clearedRead[i]};
        // The call stands left of the ||, so it runs for every value; the other way round, the
        // first change would keep the remaining marks from being set.
        for (int v = 0; v < 3; ++v)
            changed = setReportedQuietly(slotValues[v], i, rows && read[v]) || changed;
    }
    // One signal for the whole pass, and none when no mark moved.
    if (changed)
        emit reportedChanged();
}

void YkPresetList::publishNodes()
{
    if (!rootContext)
        return;
    QList<QObject*> objects;
    objects.reserve(m_nodeList.size());
    for (YkPresetNode* row : qAsConst(m_nodeList))
        objects.append(row);
    // The context holds a plain list of pointers that does not follow m_nodeList, so every change
    // of the rows has to publish again.
    rootContext->setContextProperty(contextName, QVariant::fromValue(objects));
}

void YkPresetList::releaseUnlistedRows()
{
    // Finds dropped rows through their parent, since no list names them any more. deleteLater
    // leaves them alive until control is back in the event loop, so a handler now running can
    // finish with its row.
    const QList<YkPresetNode*> children = findChildren<YkPresetNode*>(QString(), Qt::FindDirectChildrenOnly);
    for (YkPresetNode* row : children) {
        // Kept as a child until deleted, so a list destroyed first takes
        // it along; a second deleteLater is harmless.
        if (!m_nodeList.contains(row) && !m_sortedList.contains(row))
            row->deleteLater();
    }
}

QList<QObject*> YkPresetList::sortedList() const
{
    QList<QObject*> objects;
    objects.reserve(m_sortedList.size());
    for (YkPresetNode* row : m_sortedList)
        objects.append(row);
    return objects;
}

void YkPresetList::sortPresetList(int sortType)
{
    // Any number but 0 sorts: used slots by name, then the cleared ones in slot order.
    const bool sorted = sortType != 0;
    const bool changed = sorted != m_isSorted;
    m_isSorted = sorted;
    m_sortedList.clear();
    if (!sorted) {
        m_sortedList = m_nodeList;
    } else {
        QList<YkPresetNode*> used;
        QList<YkPresetNode*> free;
        for (YkPresetNode* row : qAsConst(m_nodeList))
            (row->cleared() ? free : used).append(row);
        // QString's < compares code units, so "Zoo" comes before "alto". Equal names stay in slot
        // order because the sort is stable.
        std::stable_sort(used.begin(), used.end(), [](const YkPresetNode* a, const YkPresetNode* b) {
            return a->presetName() < b->presetName();
        });
        m_sortedList = used + free;
    }
    // Sent even when the mode stays the same, because the rows themselves may be new.
    emit sorted_listChanged();
    if (changed)
        emit isSortedChanged();
}

void YkPresetList::update_sorted_list()
{
    emit sorted_listChanged();
}

// The index counts in m_nodeList, in slot order, not in the sorted list; -1 when no row has the
// number.
int YkPresetList::getIndexFromPresetNo(int no) const
{
    for (int i = 0; i < m_nodeList.size(); ++i) {
        if (m_nodeList.at(i)->no() == no)
            return i;
    }
    return -1;
}

// ---- names ------------------------------------------------------------

bool YkPresetList::clashes(int n, const QString& candidate) const
{
    // Slot n itself is left out, so a preset may keep its own name. Cleared slots do not count,
    // and case matters: "Kick" and "kick" can stand side by side.
    for (int i = 0; i < PRESET_COUNT; ++i) {
        if (i != n - 1 && !m_slots.cleared[i] && m_slots.name[i] == candidate)
            return true;
    }
    return false;
}

// Returns a name that fits the byte limit and that no used slot other than n bears. Without keep,
// the first try has "Copy of " in front.
QString YkPresetList::getNewPresetNameCandidate(int n, QString name, bool keep) const
{
    // Cleaned before any cut: a quote would unbalance the line, a line end
    // would start a second command.
    name = command::cleanText(name);
    QString candidate = W74::shrinkByByte(keep ? name : QStringLiteral("Copy of ") + name,
                                          command::nameMaxBytes);
    // At most nine other slots can clash, so this ends by k = 10.
    for (int k = 1; clashes(n, candidate); ++k) {
        // Each try starts again from name, so suffixes do not pile up: Kick, Kick_1, Kick_2. The
        // name is cut by the suffix's own bytes, which keeps the whole within the limit.
        const QString suffix = u'_' + QString::number(k);
        candidate = W74::shrinkByByte(name, command::nameMaxBytes - utf8Bytes(suffix)) + suffix;
    }
    return candidate;
}

QString YkPresetList::renameText(int n, const QString& name)
{
    // The name goes in together with the last marker, in one pass, so a name that holds "%1" stays
    // as typed.
    return QStringLiteral("%1/%2/%3:\"%4\"").arg(PARAM).arg(n).arg(PARAM_NAME, name);
}

// Returns the number that SendQueue::after and ifRefused need to tie later items to this rename.
quint64 YkPresetList::setNameInternal(int n, const QString& name)
{
    return m_link.set(renameText(n, name));
}

// ---- commands ---------------------------------------------------------

void YkPresetList::save(int target, QString preset_name)
{
    if (!checkSlot("save", target))
        return;
    m_link.get(showBusyPresetGet);
    const quint64 store = m_link.set(QStringLiteral("%1/%2:%3").arg(PARAM, PARAM_SAVE).arg(target));
    // A refused store must not hand its name to the preset still in the slot.
    queueRename(target, preset_name, SendQueue::after(store));
    initialize();
}

void YkPresetList::setName(int target, QString name)
{
    if (!checkSlot("setName", target))
        return;
    queueRename(target, name);
}

// The tie covers the rename alone. The list read follows in any case, so after a refusal the
// screen still shows what the device holds.
void YkPresetList::queueRename(int n, const QString& name, SendQueue::Tie tie)
{
    m_link.get(showBusyPresetGet);
    m_link.set(renameText(n, getNewPresetNameCandidate(n, name, true)), tie);
    initialize();
}

void YkPresetList::setCurrentName(QString name)
{
    m_link.set(PARAM + u'/' + PARAM_CURRENT_NAME + u':' + command::quotedNameUncut(name));
}

// True means that the recall went out, not that it succeeded; recallEnded tells the outcome.
bool YkPresetList::load(int target_no)
{
    if (!checkSlot("load", target_no) || m_slots.cleared[target_no - 1] || !m_link.isBound()) {
        // Nothing went out: a recall the screen waits for ends here. The
        // recalls still out keep waiting for their own answers.
        endRecall(false, false);
        return false;
    }
    m_link.get(showBusyPresetGet);
    // Counted before the command is sent, because recallAnswered drops an answer that arrives at a
    // count of 0.
    ++m_recall.waiting;
    m_recall.completed = false;
    // Tagged, so that its own answer, not any later one, completes it.
    m_link.set(QStringLiteral("%1/%2:%3 CID:%4").arg(PARAM, PARAM_LOAD).arg(target_no).arg(RECALL_TAG));
    // Claimed ahead of the answer: after a recall the settings match the preset. recallRefused
    // takes it back.
    m_current.compare = true;
    emit compareChanged();
    emit recallChanged();
    m_link.get(markerPresetGet);
    return true;
}

void YkPresetList::recallAnswered(bool done)
{
    if (m_recall.waiting == 0) {
        qDebug() << "recallAnswered" << "no recall waiting";
        return;
    }
    // Has to run before endRecall lowers the count: recallRefused reads a count of 1 as "this was
    // the last one out".
    if (!done)
        recallRefused();
    endRecall(done, true);
}

void YkPresetList::recallRefused()
{
    // The device kept its settings: load's claim goes, unless a later
    // recall still waits to make its own; the device has the last word.
    if (m_recall.waiting == 1 && m_current.compare != m_current.reportedCompare) {
        m_current.compare = m_current.reportedCompare;
        emit compareChanged();
    }
    m_link.get(PARAM + u'/' + PARAM_COMPARE);
}

void YkPresetList::recallLost()
{
    // Each recall still out gets its own recallEnded(false). endRecall lowers the count, which
    // ends the loop.
    while (m_recall.waiting > 0)
        endRecall(false, true);
}

// sent is false when no command went out; the count then stays as it is. recallEnded is emitted
// every time, recallChanged only when a visible state moved: with two recalls out and completed
// already false, a first refusal changes neither.
void YkPresetList::endRecall(bool completed, bool sent)
{
    const Recall before = m_recall;
    if (sent)
        --m_recall.waiting;
    m_recall.completed = completed;
    if (recallPending() != (before.waiting > 0) || completed != before.completed)
        emit recallChanged();
    emit recallEnded(completed);
}

void YkPresetList::lock(int target_no, bool f_lock)
{
    // A slot already in the wanted state sends nothing and starts no read.
    if (!checkSlot("lock", target_no) || m_slots.lock[target_no - 1] == f_lock)
        return;
    m_link.get(showBusyPresetLock);
    m_link.set(QStringLiteral("%1/%2/%3:%4")
                   .arg(PARAM)
                   .arg(target_no)
                   .arg(PARAM_LOCK, f_lock ? PARAM_LOCK_ON : PARAM_LOCK_OFF));
    m_link.get(markerPresetLock);
    initialize();
}

void YkPresetList::cleared(int target)
{
    if (!checkSlot("cleared", target))
        return;
    m_link.get(showBusyPresetGet);
    m_link.set(QStringLiteral("%1/%2/%3:EXE").arg(PARAM).arg(target).arg(PARAM_CLEAR));
    initialize();
}

void YkPresetList::selectedDelete()
{
    m_link.get(showBusyPresetGet);
    // Goes by the rows as shown. Locked rows are passed over even when selected, and one list read
    // serves all the clears.
    for (const YkPresetNode* row : qAsConst(m_nodeList)) {
        if (row->selected() && !row->lock() && inRange(row->no()))
            m_link.set(QStringLiteral("%1/%2/%3:EXE").arg(PARAM).arg(row->no()).arg(PARAM_CLEAR));
    }
    initialize();
}

void YkPresetList::copy(int src_no)
{
    if (!checkSlot("copy", src_no))
        return;
    // The copy's name is made from the source's: never from one not read.
    if (!m_slots.nameRead[src_no - 1] || !m_slots.clearedRead[src_no - 1]) {
        qDebug() << "copy" << "source not read" << src_no;
        return;
    }
    // Chosen from the last list read; 0 means that no slot is known to be empty.
    const int dest = get_cleared_preset_no();
    if (dest == 0) {
        m_link.get(uiMessage + QStringLiteral("ERROR\nCAN NOT COPY BECAUSE PRESET FULL."));
        return;
    }
    const QString sourceName = m_slots.name[src_no - 1];
    // Kick becomes "Copy of Kick". Worked out before any command goes out, because the message at
    // the end shows it too.
    const QString candidate = getNewPresetNameCandidate(src_no, sourceName, false);
    m_link.get(showBusyPresetGet);
    // A refused copy leaves the free slot as it is, and says nothing of a
    // copy (the reply parser reports the refusal).
    const SendQueue::Tie afterCopy = SendQueue::after(
            m_link.set(QStringLiteral("%1/%2/%3:%4").arg(PARAM).arg(src_no).arg(PARAM_COPY).arg(dest)));
    // A source without a row counts as locked, since nothing shows that it is not. The unlock goes
    // out ahead of the rename.
    const int index = getIndexFromPresetNo(src_no);
    if (index < 0 || m_nodeList.at(index)->lock())
        m_link.set(QStringLiteral("%1/%2/%3:%4").arg(PARAM).arg(dest).arg(PARAM_LOCK, PARAM_LOCK_OFF), afterCopy);
    queueRename(dest, candidate, afterCopy);
    m_link.get(uiMessage + sourceName + QStringLiteral("\n\n was copied to\n\n") + candidate, afterCopy);
    initialize();
}

void YkPresetList::setloadSettings(bool isKeepNetwork, bool isKeepDanteName)
{
    // receivedDataPreset turns the same modes back into two flags, so a new mode belongs in both
    // places.
    const QString& mode = isKeepNetwork ? (isKeepDanteName ? PARAM_KEEP_ALL : PARAM_KEEP_NETWORK)
                                        : (isKeepDanteName ? PARAM_KEEP_NAME : PARAM_KEEP_NONE);
    m_link.set(PARAM + u'/' + PARAM_IMPORTMODE + u':' + mode);
}

void YkPresetList::setVirtualDevice(bool arg)
{
    m_virtualDevice = arg;
    m_extension = defaultExtension;
}

// ---- export -----------------------------------------------------------

void YkPresetList::selectedExport(QString modelname)
{
    QList<int> numbers;
    // Numbers are taken in slot order, whatever order the screen shows.
    for (const YkPresetNode* row : qAsConst(m_nodeList)) {
        if (row->selected())
            numbers.append(row->no());
    }
    startBatch(modelname, numbers);
}

void YkPresetList::exportToFile(int target_no, QString model_name)
{
    if (!checkSlot("exportToFile", target_no))
        return;
    startBatch(model_name, {target_no});
}

// Takes the place of any earlier batch, records and queue included. An empty selection ends here,
// with no busy sign and no message.
void YkPresetList::startBatch(const QString& modelName, const QList<int>& numbers)
{
    m_exportModelName = modelName;
    m_exportedPairs.clear();
    m_exportQueue = numbers;
    m_exportRunning = false;
    if (m_exportQueue.isEmpty())
        return;
    // Set before the first export starts, because pendingExport finds nothing while it is false.
    m_exportRunning = true;
    m_link.get(showBusyExport);
    startExportToFile();
}

// Starts the next slot that can be started and returns. The client's answer, good or bad, leads
// back here until the queue is empty.
void YkPresetList::startExportToFile()
{
    // A slot that cannot be started fails on the spot and the next one runs.
    while (!m_exportQueue.isEmpty()) {
        const int n = m_exportQueue.takeFirst();
        const int index = getIndexFromPresetNo(n);
        ExportRecord record;
        record.presetName = index >= 0 ? m_nodeList.at(index)->presetName() : slotName(n);
        MixerProtocol* client = m_link.client();
        if (index < 0 || !g_exportedFile || !client) {
            qDebug() << "startExportToFile" << n
                     << (index < 0 ? "no row" : !g_exportedFile ? "no exported-file list" : "no protocol client");
            record.state = ExportRecord::Failed;
            m_exportedPairs.append(record);
            continue;
        }
        // Files written earlier in the batch must be seen by the name test.
        g_exportedFile->updateFileList();
        PresetFileList::cocoa(m_exportModelName);
        record.fileName = exportFileName(record.presetName);
        // Stored before the client is called: the answer is booked on the last record, which has
        // to be this one.
        m_exportedPairs.append(record);
        client->export_ready(n, record.fileName);
        return;
    }
    finishExportBatch();
}

QString YkPresetList::exportFileName(const QString& presetName)
{
    // Every try is built from base, so counters do not stack. Where coconut leaves the text alone,
    // model RP and preset Kick give RP_Kick.r53p, then RP_Kick_(1).r53p. The caller has already
    // checked g_exportedFile.
    const QString base = m_exportModelName + u'_' + presetName;
    QString safe = base;
    PresetFileList::coconut(safe);
    QString fileName = safe + m_extension;
    for (int k = 1; g_exportedFile->checkFileExist(fileName); ++k) {
        safe = base + QStringLiteral("_(%1)").arg(k);
        PresetFileList::coconut(safe);
        fileName = safe + m_extension;
    }
    return fileName;
}

// Only the last record can be pending, as one export runs at a time. The pointer holds until the
// next append, so set the state before calling startExportToFile.
YkPresetList::ExportRecord* YkPresetList::pendingExport()
{
    if (!m_exportRunning || m_exportedPairs.isEmpty() || m_exportedPairs.last().state != ExportRecord::Pending)
        return nullptr;
    return &m_exportedPairs.last();
}

void YkPresetList::completedExportToFile()
{
    ExportRecord* record = pendingExport();
    // A late or repeated answer ends here and cannot mark a finished record.
    if (!record) {
        qDebug() << "completedExportToFile" << "no export running";
        return;
    }
    record->state = ExportRecord::Written;
    startExportToFile();
}

void YkPresetList::exportToFileError()
{
    ExportRecord* record = pendingExport();
    if (!record) {
        qDebug() << "exportToFileError" << "no export running";
        return;
    }
    record->state = ExportRecord::Failed;
    MixerProtocol* client = m_link.client();
    // With the transfer cut off, the slots still queued have no chance either, so the whole batch
    // ends now.
    if (client && client->isTransferCutOff()) {
        connectionLost();
        return;
    }
    startExportToFile();
}

void YkPresetList::connectionLost()
{
    // Lets a second call for the same loss pass without a second message.
    if (!m_exportRunning)
        return;
    // Null when exportToFileError has already marked the record as failed.
    if (ExportRecord* record = pendingExport())
        record->state = ExportRecord::Failed;
    // Slots that never started get a failed record too, so the message accounts for every slot
    // asked for.
    for (const int n : qAsConst(m_exportQueue)) {
        ExportRecord record;
        record.presetName = slotName(n);
        record.state = ExportRecord::Failed;
        m_exportedPairs.append(record);
    }
    m_exportQueue.clear();
    finishExportBatch(true);
}

// Sums up the batch in one message. direct shows it through notify at once, for when the
// connection is gone; otherwise it takes its turn behind the calls already made.
void YkPresetList::finishExportBatch(bool direct)
{
    bool anyWritten = false;
    QString text = QStringLiteral("Exported\n");
    for (const ExportRecord& record : qAsConst(m_exportedPairs)) {
        const bool written = record.state == ExportRecord::Written;
        anyWritten = anyWritten || written;
        text += record.presetName + QStringLiteral(" -> ") + (written ? record.fileName : exportError) + u'\n';
    }
    // With nothing written, a single error line replaces the list.
    if (!anyWritten)
        text = exportError + u'\n';
    m_exportedPairs.clear();
    m_exportRunning = false;
    if (direct) {
        // As the queue would show it: without the last line end.
        text.chop(1);
        // section drops the text up to the first colon and leaves EXPORTCOMPLETED.
        m_link.notify(YKNOTICE_CB_UIHIDEBUSY, hideBusyExport.section(u':', 1));
        m_link.notify(YKNOTICE_CB_UIMESSAGE, text);
        return;
    }
    m_link.get(hideBusyExport);
    m_link.get(uiMessage + text);
}

// ---- import -----------------------------------------------------------

void YkPresetList::completedImportFromFile(QString arg)
{
    // Expects "NO:", a slot number, ":NAME:" and a file name. "NO:3:NAME:RP_Kick.r53p" gives slot
    // 3 and RP_Kick.r53p; anything else leaves n at 0 or file empty and is turned down below.
    static const QString noPrefix = QStringLiteral("NO:");
    static const QString nameTag = QStringLiteral(":NAME:");
    int n = 0;
    QString file;
    if (arg.startsWith(noPrefix)) {
        const int tag = arg.indexOf(nameTag, noPrefix.size());
        const QString number = tag < 0 ? QString() : arg.mid(noPrefix.size(), tag - noPrefix.size());
        // toInt alone would also take a sign, as in "+3".
        const bool digits = !number.isEmpty()
                && std::all_of(number.cbegin(), number.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (digits) {
            n = decimal(number);
            file = arg.mid(tag + nameTag.size());
        }
    }
    if (!inRange(n) || file.isEmpty()) {
        qDebug() << "completedImportFromFile" << "not understood" << arg;
        // The busy sign has to go on this path as well, or it would stay up.
        m_link.get(hideBusyImport);
        return;
    }

    QString name = file;
    // Undoes the form that exportFileName gives: the part up to the first underscore goes, then
    // the extension. RP_My_Kick.r53p becomes My_Kick. A file without an underscore keeps its whole
    // name.
    const int underscore = name.indexOf(u'_');
    if (underscore >= 0)
        name = name.mid(underscore + 1);
    // An empty extension would be found at position 0 and cut the name to nothing.
    const int ext = m_extension.isEmpty() ? -1 : name.indexOf(m_extension);
    if (ext >= 0)
        name.truncate(ext);

    const QString candidate = getNewPresetNameCandidate(n, name, true);
    // Told once the device has answered the rename, whichever way.
    const quint64 rename = setNameInternal(n, candidate);
    const QString imported = QStringLiteral("Imported : ") + file + QStringLiteral("\n\n");
    // Both texts hang on the same rename, one for each outcome, so the user sees only the one that
    // applies.
    m_link.message(imported + QStringLiteral("as: ") + candidate, SendQueue::after(rename));
    m_link.message(imported + QStringLiteral("ERROR... PRESET/NAME"), SendQueue::ifRefused(rename));
    m_link.get(hideBusyImport);
}
