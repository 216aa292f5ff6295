"""Outline geometry shared by the pictures: polygons with rounded corners, stars,
hearts, lobed flowers, and polygon clipping for stripes on bars."""

import math

from svgwriter import num


def poly_d(points):
    return "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points) + "Z"


def rounded_d(points, r):
    """A closed polygon whose corners are rounded with radius-ish `r`."""
    n = len(points)
    out = []
    for i in range(n):
        p, v, q = points[i - 1], points[i], points[(i + 1) % n]
        lp = math.dist(p, v)
        lq = math.dist(q, v)
        t1 = min(r / lp, 0.5) if lp else 0
        t2 = min(r / lq, 0.5) if lq else 0
        a = (v[0] + (p[0] - v[0]) * t1, v[1] + (p[1] - v[1]) * t1)
        b = (v[0] + (q[0] - v[0]) * t2, v[1] + (q[1] - v[1]) * t2)
        out.append((a, v, b))
    d = "M%s %s" % (num(out[0][0][0]), num(out[0][0][1]))
    for i, (a, v, b) in enumerate(out):
        if i:
            d += " L%s %s" % (num(a[0]), num(a[1]))
        d += " Q%s %s %s %s" % (num(v[0]), num(v[1]), num(b[0]), num(b[1]))
    return d + "Z"


def star_points(cx, cy, outer, inner, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)), cy + r * math.sin(math.radians(rot + i * 360.0 / n)))
            for i in range(n)]


def circle_d(cx, cy, r):
    return "M%s %s A%s %s 0 1 1 %s %s A%s %s 0 1 1 %s %sZ" % (
        num(cx - r), num(cy), num(r), num(r), num(cx + r), num(cy), num(r), num(r), num(cx - r), num(cy))


def lobed_d(cx, cy, n, d, r, rot=-90):
    """The outline of n circles of radius r whose centres sit d from (cx, cy)."""
    centres = [(cx + d * math.cos(math.radians(rot + i * 360.0 / n)), cy + d * math.sin(math.radians(rot + i * 360.0 / n)))
               for i in range(n)]
    # Where neighbouring lobes cross, on the outside.
    cuts = []
    for i in range(n):
        a, b = centres[i], centres[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        half = math.dist(a, b) / 2
        h = math.sqrt(max(r * r - half * half, 0))
        ux, uy = (mx - cx), (my - cy)
        ul = math.hypot(ux, uy) or 1
        cuts.append((mx + ux / ul * h, my + uy / ul * h))
    d_ = "M%s %s" % (num(cuts[-1][0]), num(cuts[-1][1]))
    for i in range(n):
        s, e, c = cuts[i - 1], cuts[i], centres[i]
        span = (math.degrees(math.atan2(e[1] - c[1], e[0] - c[0]) - math.atan2(s[1] - c[1], s[0] - c[0]))) % 360
        d_ += " A%s %s 0 %d 1 %s %s" % (num(r), num(r), 1 if span > 180 else 0, num(e[0]), num(e[1]))
    return d_ + "Z"


def heart_d(cx, cy, s):
    """A plump heart about 2s wide, centred near (cx, cy)."""
    def p(x, y):
        return "%s %s" % (num(cx + x * s), num(cy + y * s))
    return ("M" + p(0, 0.95) +
            " C" + p(-0.55, 0.62) + " " + p(-1.02, 0.28) + " " + p(-1.02, -0.2) +
            " C" + p(-1.02, -0.62) + " " + p(-0.7, -0.9) + " " + p(-0.45, -0.9) +
            " C" + p(-0.2, -0.9) + " " + p(-0.05, -0.78) + " " + p(0, -0.6) +
            " C" + p(0.05, -0.78) + " " + p(0.2, -0.9) + " " + p(0.45, -0.9) +
            " C" + p(0.7, -0.9) + " " + p(1.02, -0.62) + " " + p(1.02, -0.2) +
            " C" + p(1.02, 0.28) + " " + p(0.55, 0.62) + " " + p(0, 0.95) + "Z")


def clip_convex(poly, clip):
    """Sutherland-Hodgman: `poly` clipped to the convex polygon `clip` (clockwise or not)."""
    def side(a, b, p):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
    orient = 1 if sum(side(clip[i], clip[(i + 1) % len(clip)], clip[(i + 2) % len(clip)]) for i in range(len(clip))) > 0 else -1
    out = list(poly)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp, out = out, []
        if not inp:
            break
        for j in range(len(inp)):
            cur, prev = inp[j], inp[j - 1]
            cin = side(a, b, cur) * orient >= 0
            pin = side(a, b, prev) * orient >= 0
            if cin:
                if not pin:
                    out.append(_cross(prev, cur, a, b))
                out.append(cur)
            elif pin:
                out.append(_cross(prev, cur, a, b))
    return out


def _cross(p, q, a, b):
    x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
    x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    if den == 0:
        return q
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def rect_pts(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def rotate_pts(points, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]
