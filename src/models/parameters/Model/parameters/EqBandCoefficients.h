#pragma once

namespace Nestra {

// One equaliser band reduced to a second-order section, as the response graph evaluates it.
//
// In the analogue form the section is
//     H(s) = (b2 s^2 + b1 s + b0) / (a2 s^2 + a1 s + a0),  s = j w / w0,
// with w0 the band's centre in radians per sample at 48 kHz.
// In the power form (the mixer's digital high-pass) the six numbers are the polynomials of the
// squared magnitude of a discrete-time biquad in cos(w) and cos(2w):
//     |H|^2 = (b0 + b1 cos w + b2 cos 2w) / (a0 + a1 cos w + a2 cos 2w),
// that is k0, k1, k2 in b0, b1, b2 and m0, m1, m2 in a0, a1, a2.
// In the digital form they are the biquad itself, highest slot first:
//     H(z) = (b2 + b1 z^-1 + b0 z^-2) / (a2 + a1 z^-1 + a0 z^-2).
struct EqBandCoefficients
{
    enum class Form
    {
        Analog,
        Power,
        Digital
    };

    float w0 = 0.0f;
    double b2 = 0.0;
    double b1 = 0.0;
    double b0 = 0.0;
    double a2 = 0.0;
    double a1 = 0.0;
    double a0 = 0.0;
    Form form = Form::Analog;
};

} // namespace Nestra
