"""A small SVG writer that keeps to what the game's rasteriser reads: paths and
basic shapes, linear and radial gradients, opacity and transforms. No filters,
masks, clip paths, text or style sheets."""

from contextlib import contextmanager


def num(x):
    """Short number text: one decimal at most."""
    v = round(float(x), 1)
    if v == int(v):
        return str(int(v))
    return ("%.1f" % v).rstrip("0")


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


class Svg:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs = []
        self.body = []
        self._grads = {}
        self._indent = 1

    # --- gradients (deduplicated by content)
    def _grad(self, key, text_for_id):
        if key in self._grads:
            return "url(#%s)" % self._grads[key]
        gid = "g%d" % (len(self._grads) + 1)
        self._grads[key] = gid
        self.defs.append(text_for_id(gid))
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, color = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = "" if op == 1 else ' stop-opacity="%s"' % num2(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (num2(off), color, extra))
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Stops are (offset, colour[, opacity]); coordinates are fractions of the
        shape's box unless `user` (then picture units)."""
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        f = num if user else pct
        key = ("L", tuple(map(tuple, stops)), x1, y1, x2, y2, user)
        return self._grad(key, lambda gid: '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                          % (gid, f(x1), f(y1), f(x2), f(y2), units, self._stops(stops)))

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        f = num if user else pct
        focus = ""
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        key = ("R", tuple(map(tuple, stops)), cx, cy, r, fx, fy, user)
        return self._grad(key, lambda gid: '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                          % (gid, f(cx), f(cy), f(r), focus, units, self._stops(stops)))

    # --- elements
    def add(self, tag, **attrs):
        parts = []
        for k, v in attrs.items():
            if v is None:
                continue
            name = k.rstrip("_").replace("_", "-")
            if isinstance(v, (int, float)):
                v = num(v) if name not in ("opacity", "fill-opacity", "stroke-opacity") else num2(v)
            parts.append('%s="%s"' % (name, v))
        self.body.append("%s<%s %s/>" % (" " * self._indent, tag, " ".join(parts)))

    def path(self, d, **attrs):
        self.add("path", d=d, **attrs)

    def circle(self, cx, cy, r, **attrs):
        self.add("circle", cx=cx, cy=cy, r=r, **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)

    def rect(self, x, y, w, h, rx=None, **attrs):
        self.add("rect", x=x, y=y, width=w, height=h, rx=rx, **attrs)

    def polygon(self, points, **attrs):
        self.add("polygon", points=pts(points), **attrs)

    @contextmanager
    def group(self, transform=None, opacity=None):
        attrs = []
        if transform:
            attrs.append(' transform="%s"' % transform)
        if opacity is not None:
            attrs.append(' opacity="%s"' % num2(opacity))
        self.body.append("%s<g%s>" % (" " * self._indent, "".join(attrs)))
        self._indent += 1
        try:
            yield
        finally:
            self._indent -= 1
            self.body.append("%s</g>" % (" " * self._indent))

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
            num(self.width), num(self.height), num(self.width), num(self.height))
        out = [head]
        if self.defs:
            out.append(" <defs>")
            out.extend("  " + d for d in self.defs)
            out.append(" </defs>")
        out.extend(self.body)
        out.append("</svg>\n")
        return "\n".join(out)


def num2(x):
    """Two decimals, for offsets and opacities."""
    v = round(float(x), 2)
    if v == int(v):
        return str(int(v))
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pct(x):
    """Box fractions as percentages: the rasteriser reads bare fractions as picture units."""
    return num(float(x) * 100) + "%"


def scale_about(cx, cy, s, sy=None):
    sy = s if sy is None else sy
    return "translate(%s %s) scale(%s %s) translate(%s %s)" % (num(cx), num(cy), num2(s), num2(sy), num(-cx), num(-cy))


def place(x, y, s=1.0, rot=0):
    """Moves the 256-unit piece space so its centre lands at (x, y), scaled."""
    t = "translate(%s %s)" % (num(x), num(y))
    if rot:
        t += " rotate(%s)" % num(rot)
    return t + " scale(%s) translate(-128 -128)" % num2(s)
