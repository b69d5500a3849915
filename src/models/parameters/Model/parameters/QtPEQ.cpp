/*
 * Computes the coefficients of single filter sections of at most second order. FilterDesign checks
 * the type and the output pointer, design picks the formula and returns a Section already divided
 * by its leading denominator coefficient, and store negates the feedback pair on the way out.
 * BilinearTx2nd shares store but starts from an analogue transfer function. No state is kept, so a
 * result depends on the arguments alone. G is in decibels, and F and fs must be in the same unit.
 */
#include "Model/parameters/QtPEQ.h"

#include <array>
#include <cmath>

namespace QtPEQ {

namespace {

constexpr float TwoPi = 6.2831855f;
constexpr float Pi = 3.1415927f;

// A section in the transfer-function sign of the feedback coefficients.
struct Section
{
    // The denominator is 1 + a1 z^-1 + a2 z^-2; its leading 1 is implied, which is why each
    // formula divides by d or its like.
    float b0, b1, b2, a1, a2;
};

// With the feedback signs turned, a filter loop adds all five products. out must not be null; both
// callers check it.
void store(const Section& s, sBiquadCoefs* out)
{
    out->b0 = s.b0;
    out->b1 = s.b1;
    out->b2 = s.b2;
    out->na1 = -s.a1;
    out->na2 = -s.a2;
}

// The two-case second-order peaking form shared by "Peaking NESTRA" and "Peaking REMBA".
Section peakingPSR(float a, float g, float p, float r, float s)
{
    // The cut form is the boost form with numerator and denominator exchanged, so for the same p,
    // r and s a cut of 6 dB undoes a boost of 6 dB. Both have gain 1 at 0 Hz and at fs / 2, and
    // gain a at the centre.
    if (g >= 0.0f) {
        const float d = s + p + r;
        return {(p + a * s + r) / d, 2.0f * (p - r) / d, (p - a * s + r) / d, 2.0f * (p - r) / d,
                (p - s + r) / d};
    }
    const float d = s + a * p + a * r;
    return {a * (s + p + r) / d, 2.0f * a * (p - r) / d, a * (p - s + r) / d, 2.0f * a * (p - r) / d,
            (a * p - s + a * r) / d};
}

// The slope term of the NESTRA shelves.
float nestraShelfM(float q)
{
    // The root is real for q from 0 to just under 29.6, where the divisor reaches zero. At q 1 the
    // result is about 0.323.
    return std::sqrt(q * 5.623413f / (q * -1.8806658f + 55.671444f));
}

// The Zulen shelves: u is 1 / tan(w / 2) for the low shelf and tan(w / 2) for the high shelf;
// sign is -1 for the low shelf's b1 and a1 and +1 for the high shelf's.
Section zulenShelf(float F, float G, float Q, float fs, bool low)
{
    const float w = static_cast<float>(double(F) * 6.2831854820251465 / double(fs));
    const float t = std::tan(w * 0.5f);
    // 1 / tan(w / 2) is the tangent for the frequency mirrored about fs / 4. Together with the
    // turned signs of b1 and a1, it makes the low shelf a mirrored high shelf, so one formula
    // serves both.
    const float u = low ? 1.0f / t : t;
    const float v = static_cast<float>(std::pow(10.0, double(G) * 0.05));
    // p must be positive, as its square root is taken below; at Q 1 it is about 0.039.
    const float p =
        -0.056105f * Q + 0.10729f * Q * Q - 0.012491f * Q * Q * Q + 0.00052122f * Q * Q * Q * Q - 0.00017533f;
    float k = 0.0f;
    if (G >= 6.0f) {
        k = static_cast<float>(double(v) / std::sqrt(2.0) * 4.0);
    } else if (G > 0.0f) {
        k = std::sqrt(v) * 4.0f;
    } else if (G == 0.0f) {
        // At 0 dB v is 1, and k equal to v would make the quotient below 0 / 0. The small offset
        // makes that quotient cancel to sqrt(p), and x then equals wv, so the section is flat.
        k = v + 0.000001f;
    } else if (G > -6.0f) {
        k = std::sqrt(v) * 0.25f;
    } else {
        k = static_cast<float>(double(v) * std::sqrt(2.0) * 0.25);
    }
    const float wv =
        std::sqrt(std::fabs(k * k - (v - (v - 1.0f) * k)) * std::sqrt(p) / std::fabs(v * v - k * k));
    // x * x / (wv * wv) is v, the gain the shelf reaches at its far end: 0 Hz for low, fs / 2 for
    // high.
    const float x = std::sqrt(v) * wv;
    const float y = u * u * p;
    const float d = y + 2.0f * u * wv + wv * wv;
    // Holds the factor 2 of the middle coefficients as well as the sign.
    const float sign = low ? -2.0f : 2.0f;
    return {(y + 2.0f * u * x + x * x) / d, sign * (y - x * x) / d, (y - 2.0f * u * x + x * x) / d,
            sign * (y - wv * wv) / d, (y - 2.0f * u * wv + wv * wv) / d};
}

// F must lie above 0 and below fs / 2, where tan(w / 2) grows without bound, and Q must be
// positive where it is used. Nothing here checks this, so other values can give infinities or NaN.
Section design(float F, float G, float Q, float fs, eFilterType type)
{
    const float w = TwoPi * F / fs;
    const float cw = std::cos(w);
    const float sw = std::sin(w);
    const float t = std::tan(F * Pi / fs); // prewarped, for the first-order and Butterworth types
    switch (type) {
    case Peaking: {
        const float a = std::pow(10.0f, G / 20.0f);
        // The tangent needs F below Q * fs / 2, which any Q from 1 up grants. Dividing by sqrt(a)
        // makes boost and cut of equal size exact inverses.
        const float tau = std::tan(w / (2.0f * Q)) / std::sqrt(a);
        const float d = 1.0f + tau;
        return {(1.0f + a * tau) / d, -2.0f * cw / d, (1.0f - a * tau) / d, -2.0f * cw / d, (1.0f - tau) / d};
    }
    case PeakingNestra: {
        const float a = std::pow(10.0f, G * 0.05f);
        const float tt = 2.0f * std::tan(w * 0.5f);
        // k comes to about 1.033 * Q and does not depend on G, so boost and cut mirror each other.
        const float k = static_cast<float>(double(Q * 5.623413f) * 0.1837329873930997);
        return peakingPSR(a, G, tt * tt * k, 4.0f * k, 2.0f * tt);
    }
    case Bandpass: {
        const float q = 1.0f / Q;
        const float v = std::sqrt(q * q + 4.0f);
        // t1 and t2 are the prewarped band edges, F / Q apart with F as their geometric mean: for
        // F 1000 and Q 1, about 618 and 1618. The upper edge must also stay below fs / 2. G sets
        // the gain at the centre.
        const float t1 = std::tan((v - q) * F * 0.5f * Pi / fs);
        const float t2 = std::tan((q + v) * F * 0.5f * Pi / fs);
        const float d = t2 - t1;
        const float p = t1 * t2;
        const float a = std::pow(10.0f, G * 0.05f);
        const float den = d + 1.0f + p;
        return {a * d / den, 0.0f, -a * d / den, -2.0f * (1.0f - p) / den, (1.0f - d + p) / den};
    }
    case Notch: {
        const float alpha = sw / (2.0f * Q);
        const float d = 1.0f + alpha;
        // The numerator is zero exactly at F, so that frequency is removed completely; G plays no
        // part.
        return {1.0f / d, -2.0f * cw / d, 1.0f / d, -2.0f * cw / d, (1.0f - alpha) / d};
    }
    case Lowpass1:
        return {t / (1.0f + t), t / (1.0f + t), 0.0f, (t - 1.0f) / (1.0f + t), 0.0f};
    case Lowpass2: {
        const float t2 = t * t;
        // The fixed sqrt(2) term is the Butterworth damping, so Q is ignored here.
        const float d = t2 + 1.4142135f * t + 1.0f;
        return {t2 / d, 2.0f * t2 / d, t2 / d, 2.0f * (t2 - 1.0f) / d, (t2 - 1.4142135f * t + 1.0f) / d};
    }
    case LowpassResonant: {
        // Takes the plain angular frequency instead of the prewarped t, so the resulting corner
        // lies somewhat below F as F nears fs / 2.
        const float wa = TwoPi * F;
        const float w2 = wa * wa;
        const float fs2 = fs * fs;
        const float d = 4.0f * fs2 + 2.0f * wa * fs / Q + w2;
        return {w2 / d, 2.0f * w2 / d, w2 / d, (2.0f * w2 - 8.0f * fs2) / d,
                (4.0f * fs2 - 2.0f * wa * fs / Q + w2) / d};
    }
    case Highpass1: {
        const float v = (1.0f - t) / (1.0f + t);
        return {(1.0f + v) / 2.0f, -(1.0f + v) / 2.0f, 0.0f, -v, 0.0f};
    }
    case Highpass2: {
        // Equals sw / (2 * Q) at Q 0.7071, so this is HighpassResonant with the Butterworth Q
        // built in.
        const float alpha = sw * 0.70710677f;
        const float d = 1.0f + alpha;
        const float h = static_cast<float>(double(1.0f + cw) * 0.5 / d);
        return {h, -2.0f * h, h, -2.0f * cw / d, (1.0f - alpha) / d};
    }
    case HighpassResonant: {
        const float alpha = sw / (2.0f * Q);
        const float d = 1.0f + alpha;
        return {(1.0f + cw) / (2.0f * d), -(1.0f + cw) / d, (1.0f + cw) / (2.0f * d), -2.0f * cw / d,
                (1.0f - alpha) / d};
    }
    case LowShelf1: {
        const float a = std::pow(10.0f, G * 0.05f);
        // Dividing by sqrt(a) puts half the decibels at F: a +6 dB shelf passes through +3 dB
        // there and reaches +6 dB at 0 Hz.
        const float tau = std::tan(w * 0.5f) / std::sqrt(a);
        const float d = 1.0f + tau;
        return {(1.0f + a * tau) / d, -(1.0f - a * tau) / d, 0.0f, -(1.0f - tau) / d, 0.0f};
    }
    case LowShelf2:
    case HighShelf2: {
        // a is the square root of the shelf's gain, hence 40 rather than 20.
        const float a = std::pow(10.0f, type == LowShelf2 ? G * 0.025f : G / 40.0f);
        // Q acts as the shelf slope here. The root is real for any Q up to 1; above that, a large
        // G can make its argument negative.
        const float beta = std::sqrt((a * a + 1.0f) / Q - (a - 1.0f) * (a - 1.0f)) * sw;
        if (type == LowShelf2) {
            const float d = (a + 1.0f) + (a - 1.0f) * cw + beta;
            return {a * ((a + 1.0f) - (a - 1.0f) * cw + beta) / d,
                    2.0f * a * ((a - 1.0f) - (a + 1.0f) * cw) / d,
                    a * ((a + 1.0f) - (a - 1.0f) * cw - beta) / d, -2.0f * ((a - 1.0f) + (a + 1.0f) * cw) / d,
                    ((a + 1.0f) + (a - 1.0f) * cw - beta) / d};
        }
        const float d = (a + 1.0f) - (a - 1.0f) * cw + beta;
        return {a * ((a + 1.0f) + (a - 1.0f) * cw + beta) / d, -2.0f * a * ((a - 1.0f) + (a + 1.0f) * cw) / d,
                a * ((a + 1.0f) + (a - 1.0f) * cw - beta) / d, 2.0f * ((a - 1.0f) - (a + 1.0f) * cw) / d,
                ((a + 1.0f) - (a - 1.0f) * cw - beta) / d};
    }
    case LowShelfNestra: {
        // The size of G alone sets a; its sign picks the branch. The cut below exchanges the
        // boost's numerator and denominator, so the two cancel exactly.
        const float a = std::pow(10.0f, std::fabs(G) * 0.05f);
        const float tt = 2.0f * std::tan(w * 0.5f);
        const float m = nestraShelfM(Q);
        const float p = tt * tt * m;
        const float r = std::sqrt(a);
        const float rr = 4.0f * m * r;
        if (G >= 0.0f) {
            const float d = p + 2.0f * r * tt + rr;
            return {(a * p + 2.0f * a * tt + rr) / d, 2.0f * (a * p - rr) / d,
                    (a * p - 2.0f * a * tt + rr) / d, 2.0f * (p - rr) / d, (p - 2.0f * r * tt + rr) / d};
        }
        const float d = a * p + 2.0f * a * tt + rr;
        return {(p + 2.0f * r * tt + rr) / d, 2.0f * (p - rr) / d, (p - 2.0f * r * tt + rr) / d,
                2.0f * (a * p - rr) / d, (a * p - 2.0f * a * tt + rr) / d};
    }
    case HighShelf1: {
        const float a = std::pow(10.0f, G / 20.0f);
        // The inverse tangent moves the gain to the top end: 1 at 0 Hz, a at fs / 2 and again half
        // the decibels at F.
        const float tau = 1.0f / (std::tan(w * 0.5f) * std::sqrt(a));
        const float d = 1.0f + tau;
        return {(1.0f + a * tau) / d, (1.0f - a * tau) / d, 0.0f, (1.0f - tau) / d, 0.0f};
    }
    case HighShelfNestra: {
        const float a = std::pow(10.0f, std::fabs(G) * 0.05f);
        const float tt = 2.0f * std::tan(w * 0.5f);
        const float m = nestraShelfM(Q);
        const float r = std::sqrt(a);
        // The factor r sits on p here, whereas the low shelf has it on the constant term; this
        // leaves 0 Hz at gain 1 and raises fs / 2 to a.
        const float p = r * tt * tt * m;
        const float mm = 4.0f * m;
        if (G >= 0.0f) {
            const float d = p + 2.0f * r * tt + mm;
            return {(p + 2.0f * a * tt + a * mm) / d, 2.0f * (p - a * mm) / d,
                    (p - 2.0f * a * tt + a * mm) / d, 2.0f * (p - mm) / d, (p - 2.0f * r * tt + mm) / d};
        }
        const float d = p + 2.0f * a * tt + a * mm;
        return {(p + 2.0f * r * tt + mm) / d, 2.0f * (p - mm) / d, (p - 2.0f * r * tt + mm) / d,
                2.0f * (p - a * mm) / d, (p - 2.0f * a * tt + a * mm) / d};
    }
    case Allpass1: {
        const float v = (t - 1.0f) / (t + 1.0f);
        // The numerator is the denominator reversed, so only the phase changes; it has turned by
        // 90 degrees at F.
        return {v, 1.0f, 0.0f, v, 0.0f};
    }
    case Allpass2: {
        const float alpha = sw / (2.0f * Q);
        const float d = 1.0f + alpha;
        return {(1.0f - alpha) / d, -2.0f * cw / d, d / d, -2.0f * cw / d, (1.0f - alpha) / d};
    }
    case PeakingRemba: {
        const float a = std::pow(10.0f, G * 0.05f);
        const float tt = 2.0f * std::tan(w * 0.5f);
        float k = 1.0f;
        if (G >= 6.0f) {
            // From 6 dB up, k sets the points where the boost has fallen to +3 dB a distance F / Q
            // apart, before the bilinear warping. The root needs a * a above 2, which 6 dB grants
            // (3.98). Cuts use 1 / a and so mirror the boosts.
            k = std::sqrt(a * a - 2.0f);
        } else if (G <= -6.0f) {
            k = static_cast<float>(std::sqrt(1.0 / (double(a) * a) - 2.0));
        }
        return peakingPSR(a, G, tt * tt * k * Q, 4.0f * k * Q, 2.0f * tt);
    }
    case Flat:
        return {1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    case PeakingZulen: {
        const float a = std::pow(10.0f, G * 0.05f);
        const float tw = std::tan(w * 0.5f);
        // k is the squared gain wanted at the band edges: half the decibels for small G, 3 dB
        // below the peak from 6 dB up, and 3 dB above the dip from -6 dB down.
        float k = a;
        if (G >= 6.0f) {
            k = a * a / 2.0f;
        } else if (G <= -6.0f) {
            k = 2.0f * a * a;
        }
        float q = std::sqrt(std::fabs(k - 1.0f) / std::fabs(a * a - k)) / Q;
        float n = a * q;
        // a and k are both 1 here, so q came out as 0 / 0; equal q and n give a flat section
        // instead.
        if (G == 0.0f) {
            q = n = 1.0f;
        }
        const float t2 = tw * tw;
        const float d = 1.0f + q * tw + t2;
        return {(1.0f + n * tw + t2) / d, 2.0f * (t2 - 1.0f) / d, (1.0f - n * tw + t2) / d,
                2.0f * (t2 - 1.0f) / d, (1.0f - q * tw + t2) / d};
    }
    case PeakingTesra: {
        const float a = std::pow(10.0f, G * 0.05f);
        const float tw = std::tan(w * 0.5f);
        const float q = 1.0f / Q;
        const double qq = double(q) * q;
        const float edge = static_cast<float>(std::sqrt(0.25 * double(a) * a * qq + a) * q);
        // The lower band edge as an angle: the root is always between 0 and 1, so omega stays
        // below w.
        const double omega = double(w) * std::sqrt(double(a) * 0.5 * qq + 1.0 - edge);
        const float u = std::tan(static_cast<float>(omega) * 0.5f);
        const float t2 = tw * tw;
        // Measures the distance of the edge from the centre after warping; far below fs it comes
        // to about 1 / Q.
        const float b = (t2 - u * u) / (std::sqrt(a) * tw * u);
        const float n = a >= 1.0f ? b * a * tw : b * tw;
        // In both cases n / e is a, which is the gain at the centre.
        const float e = a >= 1.0f ? b * tw : (b / a) * tw;
        const float d = 1.0f + e + t2;
        return {(1.0f + n + t2) / d, 2.0f * (t2 - 1.0f) / d, (1.0f - n + t2) / d, 2.0f * (t2 - 1.0f) / d,
                (1.0f - e + t2) / d};
    }
    case LowShelfZulen:
        return zulenShelf(F, G, Q, fs, true);
    case HighShelfZulen:
        return zulenShelf(F, G, Q, fs, false);
    }
    return {1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
}

} // namespace

// On a null out or a type outside the range nothing is written, so the caller's old coefficients
// stay.
void FilterDesign(float F, float G, float Q, float fs, eFilterType type, sBiquadCoefs* out)
{
    if (!out || type < Peaking || type > HighShelfZulen) {
        return;
    }
    store(design(F, G, Q, fs, type), out);
}

void BilinearTx2nd(float B2, float B1, float B0, float A2, float A1, float A0, float fs, sBiquadCoefs* out)
{
    if (!out) {
        return;
    }
    // Replaces s by 2 * fs * (1 - z^-1) / (1 + z^-1), without prewarping; d must not be zero. With
    // fs 0.5, B0 1, B1 and B2 0 and every A 1, d is 3, the b values are 1/3, 2/3 and 1/3, and a2
    // is 1/3.
    const float k2 = 4.0f * fs * fs;
    const float k1 = 2.0f * fs;
    const float d = k2 * A2 + k1 * A1 + A0;
    store({(k2 * B2 + k1 * B1 + B0) / d, (2.0f * B0 - 2.0f * k2 * B2) / d, (k2 * B2 - k1 * B1 + B0) / d,
           (2.0f * A0 - 2.0f * k2 * A2) / d, (k2 * A2 - k1 * A1 + A0) / d},
          out);
}

QString GetFilterName(eFilterType type)
{
    // Indexed by the type's number: the order must follow the enum, and a type added after the
    // last needs an entry here and a new upper limit in both range checks.
    static const std::array<const char*, 24> names = {
        "Peaking",          "Peaking NESTRA",    "Bandpass",         "Notch",
        "Lowpass 1",        "Lowpass 2",         "Lowpass Resonant", "Highpass 1",
        "Highpass 2",       "Highpass Resonant", "Low Shelf 1",      "Low Shelf 2",
        "Low Shelf NESTRA", "High Shelf 1",      "High Shelf 2",     "High Shelf NESTRA",
        "Allpass 1",        "Allpass 2",         "Peaking REMBA",    "Flat",
        "Peaking Zulen",    "Peaking Tesra",     "Low Shelf Zulen",  "High Shelf Zulen",
    };
    if (type < Peaking || type > HighShelfZulen) {
        return QStringLiteral("NEEDS NAME");
    }
    return QString::fromLatin1(names[static_cast<std::size_t>(type)]);
}

} // namespace QtPEQ
