/*
 * Synthesizes six short sounds and writes them as WAV files. Each sound function creates a Mix of
 * fixed length, adds notes or noise to it and takes the finished 16-bit samples from pcm(). Adding
 * only sums into a buffer of doubles, so overlapping notes need no care about overflow; the
 * scaling happens once, at the end.
 */
#include "SoundCues.h"

#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace SoundCues {
namespace {

    struct Note
    {
        double start; // seconds
        double frequency; // Hz
        double decay; // seconds for the note to fall to 1/e
        // Counts only relative to the other sounds in the same mix, because pcm() scales the
        // loudest peak to a fixed level.
        double loudness;
    };

    class Mix
    {
    public:
        explicit Mix(double seconds)
            : m_samples(size_t(std::lround(seconds * SampleRate)), 0.0)
        { }

        // A bell-like tone: the fundamental with two softer overtones and an exponential fade.
        void add(const Note& note)
        {
            const size_t first = size_t(std::lround(note.start * SampleRate));
            for (size_t i = first; i < m_samples.size(); ++i) {
                const double t = double(i - first) / SampleRate;
                // Rises from 0 to 1 over the first 4 milliseconds, for example 0.5 at 2
                // milliseconds. A note starting at full strength would be heard with a click.
                const double attack = std::min(1.0, t / 0.004);
                const double w = 2 * std::numbers::pi * note.frequency * t;
                const double tone = std::sin(w) + 0.35 * std::sin(2 * w) + 0.12 * std::sin(3 * w);
                m_samples[i] += note.loudness * attack * std::exp(-t / note.decay) * tone;
            }
        }

        // A short burst of noise shaped like the snap of card on card.
        void addSnap(double loudness)
        {
            // The fixed start value makes the noise identical on each run. It must not be zero, as
            // these shifts and XORs would then yield zero for ever.
            uint32_t state = 2463534242u;
            double previous = 0;
            for (size_t i = 0; i < m_samples.size(); ++i) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                // Maps the 32-bit range onto -1 to 1.
                const double white = double(state) / 4294967295.0 * 2 - 1;
                const double bright = white - previous; // a high-pass keeps it crisp
                previous = white;
                const double t = double(i) / SampleRate;
                m_samples[i] += loudness * std::exp(-t / 0.006) * bright;
            }
        }

        // Scales the peak to a comfortable level and fades the last milliseconds to silence.
        std::vector<int16_t> pcm() const
        {
            // Starting just above zero avoids a division by zero for a silent mix.
            double peak = 1e-9;
            for (double s : m_samples)
                peak = std::max(peak, std::abs(s));
            // A hundredth of a second, or the whole sound if that is shorter.
            const size_t fade = std::min(m_samples.size(), size_t(SampleRate / 100));
            std::vector<int16_t> out(m_samples.size());
            for (size_t i = 0; i < m_samples.size(); ++i) {
                const size_t left = m_samples.size() - i;
                const double gain = left < fade ? double(left) / double(fade) : 1.0;
                // The peak becomes 0.7 of full scale, about 22937, which leaves room within
                // int16_t.
                out[i] = int16_t(std::lround(m_samples[i] / peak * 0.7 * 32767 * gain));
            }
            return out;
        }

    private:
        std::vector<double> m_samples;
    };

    // Equal-tempered pitches of the notes used here.
    constexpr double C4 = 261.63, Eb4 = 311.13, G4 = 392.00, Ab4 = 415.30, B3 = 246.94;
    constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, A5 = 880.00, C6 = 1046.50;

    std::vector<int16_t> click()
    {
        Mix mix(0.06);
        mix.addSnap(1.0);
        mix.add({ 0.0, 2400, 0.008, 0.3 });
        return mix.pcm();
    }

    // The second note enters at 0.18 seconds while the first is still fading, so they overlap. The
    // order of the arguments decides whether the cue rises or falls.
    std::vector<int16_t> twoNotes(double first, double second)
    {
        Mix mix(0.7);
        mix.add({ 0.0, first, 0.18, 1.0 });
        mix.add({ 0.18, second, 0.25, 1.0 });
        return mix.pcm();
    }

    std::vector<int16_t> draw()
    {
        Mix mix(1.2);
        mix.add({ 0.0, G4, 0.2, 1.0 });
        mix.add({ 0.25, C5, 0.2, 1.0 });
        mix.add({ 0.5, G4, 0.35, 1.0 });
        return mix.pcm();
    }

    std::vector<int16_t> loss()
    {
        Mix mix(1.6);
        const double notes[4] = { G4, Eb4, C4, B3 };
        // The notes start at 0, 0.3, 0.6 and 0.9 seconds, and the last fades about twice as
        // slowly. The extra note below joins it at the same moment, an octave under Ab4 at half
        // loudness.
        for (int i = 0; i < 4; ++i)
            mix.add({ 0.3 * i, notes[i], i == 3 ? 0.45 : 0.22, 1.0 });
        mix.add({ 0.9, Ab4 / 2, 0.45, 0.5 });
        return mix.pcm();
    }

    std::vector<int16_t> win()
    {
        Mix mix(1.5);
        const double notes[4] = { C5, E5, G5, C6 };
        for (int i = 0; i < 4; ++i)
            mix.add({ 0.12 * i, notes[i], 0.2, 1.0 });
        // The four notes return together as a chord at 0.6 seconds, each at 0.6 loudness, since
        // their sum sets the peak that the whole mix is scaled by.
        for (double chord : { C5, E5, G5, C6 })
            mix.add({ 0.6, chord, 0.35, 0.6 });
        return mix.pcm();
    }

} // namespace

// The two-note cues differ by direction: Comp.wav falls from G5 to C5, and You.wav rises from E5
// to A5.
void writeAll(const QString& dir)
{
    writeWav(dir + QStringLiteral("/Click.wav"), click(), SampleRate);
    writeWav(dir + QStringLiteral("/Comp.wav"), twoNotes(G5, C5), SampleRate);
    writeWav(dir + QStringLiteral("/You.wav"), twoNotes(E5, A5), SampleRate);
    writeWav(dir + QStringLiteral("/Snd01.wav"), draw(), SampleRate);
    writeWav(dir + QStringLiteral("/Snd02.wav"), loss(), SampleRate);
    writeWav(dir + QStringLiteral("/Snd03.wav"), win(), SampleRate);
}

} // namespace SoundCues
