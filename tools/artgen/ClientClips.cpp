#include "ClientClips.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ClientClips {

namespace {

constexpr int Rate = 11025;
constexpr double Peak = 0.55;  // of full scale: clear, never harsh, room for overlapping copies

using Partials = std::vector<std::pair<double, double>>;  // frequency ratio, amplitude

struct Clip {
    std::vector<double> s;

    explicit Clip(double seconds) : s(static_cast<size_t>(seconds * Rate), 0.0) {}

    // A struck note: partials over a fundamental, a quick attack and an exponential decay.
    void note(double at, double freq, double tau, const Partials& partials, double amp)
    {
        const auto first = static_cast<size_t>(at * Rate);
        for (size_t i = first; i < s.size(); ++i) {
            const double t = static_cast<double>(i - first) / Rate;
            double v = 0;
            for (const auto& [ratio, a] : partials)
                v += a * std::sin(2 * M_PI * freq * ratio * t) * std::exp(-t * ratio / tau);
            s[i] += amp * v * std::min(1.0, t * 2000);
        }
    }

    // A tone gliding from f0 to f1 over `glide` seconds, fading with `tau`.
    void glide(double at, double f0, double f1, double glide, double tau, double amp)
    {
        const auto first = static_cast<size_t>(at * Rate);
        double phase = 0;
        for (size_t i = first; i < s.size(); ++i) {
            const double t = static_cast<double>(i - first) / Rate;
            const double f = f0 + (f1 - f0) * std::min(1.0, t / glide);
            phase += 2 * M_PI * f / Rate;
            s[i] += amp * std::sin(phase) * std::exp(-t / tau) * std::min(1.0, t * 1500);
        }
    }

    // A burst of noise, low-passed by `smooth` (0 bright .. 1 dull), fading with `tau`.
    void burst(double at, double tau, double smooth, double amp, unsigned seed)
    {
        const auto first = static_cast<size_t>(at * Rate);
        double low = 0;
        for (size_t i = first; i < s.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double white = static_cast<double>(seed >> 8) / (1 << 24) * 2 - 1;
            low = smooth * low + (1 - smooth) * white;
            const double t = static_cast<double>(i - first) / Rate;
            s[i] += amp * low * std::exp(-t / tau);
        }
    }

    // Ends in silence: a short fade-in against clicks at the start, a fade-out at the end.
    Wave::Mono finish()
    {
        const size_t in = Rate / 1000;
        const size_t out = std::min(s.size(), static_cast<size_t>(Rate * 8 / 1000));
        for (size_t i = 0; i < in && i < s.size(); ++i)
            s[i] *= static_cast<double>(i) / in;
        for (size_t i = 0; i < out; ++i)
            s[s.size() - 1 - i] *= static_cast<double>(i) / out;
        return Wave::Mono{Rate, std::move(s)};
    }
};

const Partials Pure{{1, 1}};
const Partials Chime{{1, 1}, {2, 0.3}, {3, 0.08}};
const Partials Bell{{1, 1}, {2.0, 0.42}, {2.76, 0.22}, {5.4, 0.08}};
const Partials Reed{{1, 1}, {3, 0.22}, {5, 0.08}};  // odd partials: a soft, hollow tone

}  // namespace

Wave::Mono clip(int index)
{
    switch (index) {
    case 0: {  // bot1: a button goes down, a soft wooden tock
        Clip c(0.08);
        c.glide(0, 660, 470, 0.03, 0.016, 0.9);
        c.burst(0, 0.002, 0.5, 0.35, 11);
        return c.finish();
    }
    case 1: {  // bot2: it comes back up, lighter and higher
        Clip c(0.06);
        c.note(0, 1020, 0.011, {{1, 1}, {2, 0.3}}, 0.8);
        c.burst(0, 0.0015, 0.3, 0.2, 23);
        return c.finish();
    }
    case 2: {  // tecla: a key, a dry tick
        Clip c(0.035);
        c.burst(0, 0.004, 0.15, 0.6, 37);
        c.note(0, 2350, 0.005, Pure, 0.35);
        return c.finish();
    }
    case 3: {  // enter: two rising notes
        Clip c(0.26);
        c.note(0, 659.3, 0.07, Chime, 0.6);
        c.note(0.075, 987.8, 0.09, Chime, 0.6);
        return c.finish();
    }
    case 4: {  // botao: a round pop
        Clip c(0.17);
        c.glide(0, 380, 760, 0.06, 0.05, 0.9);
        return c.finish();
    }
    case 5: {  // erro: two low notes stepping down
        Clip c(0.34);
        c.note(0, 440, 0.09, Reed, 0.6);
        c.note(0.15, 349.2, 0.1, Reed, 0.6);
        return c.finish();
    }
    case 6: {  // atencao: three notes climbing
        Clip c(0.42);
        c.note(0, 784, 0.08, Chime, 0.5);
        c.note(0.1, 987.8, 0.08, Chime, 0.5);
        c.note(0.2, 1174.7, 0.12, Chime, 0.55);
        return c.finish();
    }
    case 7: {  // dindon: the door bell, high then low
        Clip c(1.15);
        c.note(0, 659.3, 0.32, Bell, 0.55);
        c.note(0.38, 523.3, 0.4, Bell, 0.55);
        return c.finish();
    }
    case 8: {  // click: the shortest, crisp
        Clip c(0.02);
        c.note(0, 1800, 0.0025, Pure, 0.7);
        c.burst(0, 0.001, 0.2, 0.4, 53);
        return c.finish();
    }
    default: {  // toctoc: two knocks on a wooden door
        Clip c(0.4);
        for (const double at : {0.0, 0.17}) {
            c.burst(at, 0.005, 0.7, 1.2, 71 + static_cast<unsigned>(at * 100));
            c.note(at, 190, 0.035, {{1, 1}, {2.15, 0.45}}, 0.9);
        }
        return c.finish();
    }
    }
}

double gain(const Wave::Mono& clip)
{
    double peak = 0;
    for (const double v : clip.samples)
        peak = std::max(peak, std::abs(v));
    return peak > 0 ? Peak * 32767 / peak : 0;
}

}  // namespace ClientClips
