#pragma once

// One coordinate of a flying icon over time: three keys at 0, length / 2 and
// `length`, flat at both ends and smooth through the middle, so the icon swings out
// and comes back before it settles into its slot. Past the ends it holds the end values.
struct FlightCurve {
    float start, middle, end, length;

    float At(float t) const {
        float half = length / 2;
        if (!(half > 0) || t >= length) return end;
        if (t <= 0) return start;
        // The middle key's slope: the mean of the slopes to its neighbours.
        float slope = (end - start) / length;
        bool first = t < half;
        float v0 = first ? start : middle, v1 = first ? middle : end;
        float m0 = first ? 0 : slope, m1 = first ? slope : 0;
        float s = (first ? t : t - half) / half;
        float s2 = s * s, s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * v0 + (s3 - 2 * s2 + s) * half * m0 + (-2 * s3 + 3 * s2) * v1 +
               (s3 - s2) * half * m1;
    }
};
