#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class MeterClock;

// What a level meter shows, tick by tick: the bar rises at once and falls at
// decaySpeed, a peak is held until its life runs out or a level at least as
// high replaces it. The screen's meter binds its rectangles to the heights
// of the bar's yellow and orange parts and to the peak's row, whole pixels,
// so a change smaller than a pixel moves nothing.
// While a tick would change something the meter is on the clock; a tick
// that changes nothing takes it off until a level arrives or it is reset.
class MeterBallistics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MeterClock* clock READ clock WRITE setClock NOTIFY clockChanged)
    // The level the screen binds, in dB; held is what the tick takes of it.
    Q_PROPERTY(double input READ input WRITE setInput NOTIFY inputChanged)
    Q_PROPERTY(double held READ held NOTIFY heldChanged)
    // Height of the bar area in pixels, and the travel of the level up to
    // which the bar is yellow.
    Q_PROPERTY(double rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(double splitTravel READ splitTravel WRITE setSplitTravel NOTIFY splitTravelChanged)
    Q_PROPERTY(double decaySpeed READ decaySpeed WRITE setDecaySpeed NOTIFY decaySpeedChanged)
    Q_PROPERTY(double tickMs READ tickMs WRITE setTickMs NOTIFY tickMsChanged)
    Q_PROPERTY(double lifeFactor READ lifeFactor WRITE setLifeFactor NOTIFY lifeFactorChanged)
    Q_PROPERTY(double lifePerTick READ lifePerTick NOTIFY lifePerTickChanged)

    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    Q_PROPERTY(double peak READ peak NOTIFY peakChanged)
    Q_PROPERTY(double decay READ decay NOTIFY decayChanged)
    Q_PROPERTY(double peakLife READ peakLife NOTIFY peakLifeChanged)
    Q_PROPERTY(QString peakText READ peakText NOTIFY peakTextChanged)
    Q_PROPERTY(bool peakOutOfView READ peakOutOfView NOTIFY peakOutOfViewChanged)
    // The yellow part stands on the bottom, the orange one on the split.
    Q_PROPERTY(double lowHeight READ lowHeight NOTIFY lowHeightChanged)
    Q_PROPERTY(double highHeight READ highHeight NOTIFY highHeightChanged)
    Q_PROPERTY(double splitHeight READ splitHeight NOTIFY splitHeightChanged)
    Q_PROPERTY(int peakTop READ peakTop NOTIFY peakTopChanged)

    Q_PROPERTY(double floor READ floor CONSTANT)
    Q_PROPERTY(double maxLife READ maxLife CONSTANT)
    Q_PROPERTY(QVariantList dBs READ dBs CONSTANT)
    Q_PROPERTY(QVariantList travels READ travels CONSTANT)

public:
    static constexpr double Floor = -70.1;
    static constexpr double MaxLife = 10000;

    explicit MeterBallistics(QObject* parent = nullptr);

    // Travel 0.0 is the top of the bar area, 1.0 the bottom; below every
    // point of the scale the bar lies wholly under the area.
    Q_INVOKABLE static double travel(double dB);
    // Above 0 reads 0.0, else one decimal; NaN is the floor.
    Q_INVOKABLE static double inputLevel(double dB);
    // One decimal; the floor and below read "---", never "-0.0".
    Q_INVOKABLE static QString textOf(double dB);

    // One tick with this input; true when anything changed.
    Q_INVOKABLE bool tick(double input);
    // Back to the floor with the peak text "---"; the held input stays.
    Q_INVOKABLE void reset();

    MeterClock* clock() const { return m_clock; }
    void setClock(MeterClock* clock);
    double input() const { return m_input; }
    void setInput(double dB);
    double held() const { return m_held; }
    double rows() const { return m_rows; }
    void setRows(double rows);
    double splitTravel() const { return m_splitTravel; }
    void setSplitTravel(double travel);
    double decaySpeed() const { return m_decaySpeed; }
    void setDecaySpeed(double dBPerSecond);
    double tickMs() const { return m_tickMs; }
    void setTickMs(double ms);
    double lifeFactor() const { return m_lifeFactor; }
    void setLifeFactor(double factor);
    double lifePerTick() const { return m_lifePerTick; }

    double level() const { return m_level; }
    double peak() const { return m_peak; }
    double decay() const { return m_decay; }
    double peakLife() const { return m_peakLife; }
    QString peakText() const { return m_peakText; }
    bool peakOutOfView() const { return m_peakOutOfView; }
    double lowHeight() const { return m_lowHeight; }
    double highHeight() const { return m_highHeight; }
    double splitHeight() const { return m_splitHeight; }
    int peakTop() const { return m_peakTop; }

    static double floor() { return Floor; }
    static double maxLife() { return MaxLife; }
    static QVariantList dBs();
    static QVariantList travels();

    // The clock's call: the tick with the held input; false takes the meter
    // off the clock.
    bool clockTick();

signals:
    void clockChanged();
    void inputChanged();
    void heldChanged();
    void rowsChanged();
    void splitTravelChanged();
    void decaySpeedChanged();
    void tickMsChanged();
    void lifeFactorChanged();
    void lifePerTickChanged();
    void levelChanged();
    void peakChanged();
    void decayChanged();
    void peakLifeChanged();
    void peakTextChanged();
    void peakOutOfViewChanged();
    void lowHeightChanged();
    void highHeightChanged();
    void splitHeightChanged();
    void peakTopChanged();

private:
    void wake();
    void updateLifePerTick();
    void updateBar();
    void updatePeakRow();
    int rowOf(double dB) const;
    bool setLevel(double dB);
    bool setPeak(double dB);
    bool setDecay(double dB);
    bool setPeakLife(double life);
    bool setPeakText(const QString& text);
    bool setPeakOutOfView(bool out);
    // Stores value and emits changed when it differs; true then.
    template <typename T>
    bool assign(T& member, const T& value, void (MeterBallistics::*changed)());

    MeterClock* m_clock = nullptr;
    bool m_ticking = false;
    double m_input = Floor;
    double m_held = Floor;
    double m_rows = 0;
    double m_splitTravel = 1;
    double m_decaySpeed = 30;
    double m_tickMs = 50;
    double m_lifeFactor = 1.0 / 3;
    double m_lifePerTick = 0;
    double m_level = Floor;
    double m_peak = Floor;
    double m_decay = Floor;
    double m_peakLife = MaxLife;
    QString m_peakText;
    bool m_peakOutOfView = false;
    double m_lowHeight = 0;
    double m_highHeight = 0;
    double m_splitHeight = 0;
    int m_peakTop = 0;
};
