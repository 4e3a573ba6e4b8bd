#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draw every image Lotto Ballix ships, from nothing but code.

The program's artwork is generated rather than painted by hand so that it can
be changed, reviewed and rebuilt like the rest of the source.  The generated
files are committed in windows/resources/: the program's build only embeds
them and never needs an image tool.

Output (written into windows/resources/ of the source tree that holds this
script, tools/make_images.py):

  lotto.ico                    program icon: 256, 48, 32, 24 and 16 pixels in
                               32-bit colour with alpha
  lotto-16/-32/-48.png         the same ball in full colour with alpha; Qt uses
                               these for the window and the desktop icon,
                               because it reads .ico only through a plugin
  lotto.svg                    the same ball as vector art, for scalable use
  help.ico                     white question mark on a blue disc: 48, 32, 24
                               and 16 pixels, each at 16 colours, 256 colours
                               and 32-bit colour with alpha (12 images)
  help-16/-24/-32/-48.png      the help icon in 32-bit colour with alpha
  face.png                     53x68 greyscale line drawing of a face

Everything is done with the Python 3 standard library (zlib and struct write
the PNG, ICO and PGM files) except one step: the face keeps the pixels it had
when it was shipped as a JPEG, and ImageMagick makes them.  The face is
written as a temporary PGM, encoded and decoded again with

    convert face.pgm -strip -quality 92 face.tmp.jpg
    convert face.tmp.jpg -depth 8 pgm:-

and the decoded grey levels are written as face.png; the temporary files are
deleted.  -strip keeps ImageMagick from adding metadata, so that rebuilding
gives the same bytes when nothing changed.

Regenerate everything with:

    python3 tools/make_images.py
"""

import math
import os
import struct
import subprocess
import sys
import zlib

OUT_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                       'windows', 'resources')


# ---------------------------------------------------------------------------
# A tiny supersampling rasteriser.
#
# Shapes are painted onto a grid of SS x SS samples per output pixel; the
# samples are then averaged, which gives anti-aliased edges and correct
# partial alpha without any curve-coverage maths.  Coordinates are in output
# pixels, (0, 0) being the top-left corner of the image.
# ---------------------------------------------------------------------------

class Canvas:
    def __init__(self, width, height, ss=8, background=(0.0, 0.0, 0.0, 0.0)):
        self.w, self.h, self.ss = width, height, ss
        self.sw, self.sh = width * ss, height * ss
        r, g, b, a = background
        # Premultiplied RGBA per sample, kept in four flat lists for speed.
        n = self.sw * self.sh
        self.r = [r * a] * n
        self.g = [g * a] * n
        self.b = [b * a] * n
        self.a = [a] * n

    def _sample_range(self, x0, y0, x1, y1):
        ss = self.ss
        i0 = max(0, int(math.floor(x0 * ss - 0.5)))
        i1 = min(self.sw - 1, int(math.ceil(x1 * ss - 0.5)))
        j0 = max(0, int(math.floor(y0 * ss - 0.5)))
        j1 = min(self.sh - 1, int(math.ceil(y1 * ss - 0.5)))
        return i0, i1, j0, j1

    def covered(self, shape):
        """Indices of the samples whose centres lie inside the shape."""
        hits = set()
        ss = self.ss
        for (x0, y0, x1, y1), inside in shape.parts():
            i0, i1, j0, j1 = self._sample_range(x0, y0, x1, y1)
            for j in range(j0, j1 + 1):
                y = (j + 0.5) / ss
                row = j * self.sw
                for i in range(i0, i1 + 1):
                    if inside((i + 0.5) / ss, y):
                        hits.add(row + i)
        return hits

    def fill(self, shape, paint):
        """Composite `paint` over the samples inside `shape`.

        `paint` is either an (r, g, b, a) tuple or a function of (x, y)
        returning one; components are 0..1 and not premultiplied.  Each
        sample is painted once even where parts of a shape overlap, so a
        translucent stroke does not darken at its joints.
        """
        ss, sw = self.ss, self.sw
        const = None if callable(paint) else paint
        R, G, B, A = self.r, self.g, self.b, self.a
        for k in self.covered(shape):
            if const is None:
                pr, pg, pb, pa = paint(((k % sw) + 0.5) / ss,
                                       ((k // sw) + 0.5) / ss)
            else:
                pr, pg, pb, pa = const
            inv = 1.0 - pa
            R[k] = pr * pa + R[k] * inv
            G[k] = pg * pa + G[k] * inv
            B[k] = pb * pa + B[k] * inv
            A[k] = pa + A[k] * inv

    def pixels(self):
        """Average the samples: rows of (r, g, b, a) floats, unpremultiplied."""
        ss, sw = self.ss, self.sw
        n = float(ss * ss)
        out = []
        for y in range(self.h):
            row = []
            for x in range(self.w):
                r = g = b = a = 0.0
                for j in range(y * ss, y * ss + ss):
                    base = j * sw + x * ss
                    for k in range(base, base + ss):
                        r += self.r[k]
                        g += self.g[k]
                        b += self.b[k]
                        a += self.a[k]
                a /= n
                if a > 1e-6:
                    r, g, b = r / n / a, g / n / a, b / n / a
                else:
                    r = g = b = 0.0
                row.append((min(r, 1.0), min(g, 1.0), min(b, 1.0),
                            min(a, 1.0)))
            out.append(row)
        return out


class Circle:
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def parts(self):
        cx, cy, r = self.cx, self.cy, self.r
        r2 = r * r
        yield ((cx - r, cy - r, cx + r, cy + r),
               lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r2)


class Ellipse:
    def __init__(self, cx, cy, rx, ry, angle=0.0):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.c, self.s = math.cos(angle), math.sin(angle)

    def parts(self):
        cx, cy, rx, ry, c, s = self.cx, self.cy, self.rx, self.ry, self.c, self.s
        m = max(rx, ry)

        def inside(x, y):
            dx, dy = x - cx, y - cy
            u = dx * c + dy * s
            v = -dx * s + dy * c
            return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0
        yield (cx - m, cy - m, cx + m, cy + m), inside


class Ring:
    """The band between two concentric circles."""

    def __init__(self, cx, cy, r_in, r_out):
        self.cx, self.cy, self.r_in, self.r_out = cx, cy, r_in, r_out

    def parts(self):
        cx, cy = self.cx, self.cy
        lo, hi = self.r_in ** 2, self.r_out ** 2
        r = self.r_out
        yield ((cx - r, cy - r, cx + r, cy + r),
               lambda x, y: lo <= (x - cx) ** 2 + (y - cy) ** 2 <= hi)


class Stroke:
    """A polyline of the given width with round caps and joins."""

    def __init__(self, points, width):
        self.points, self.hw = points, width / 2.0

    def parts(self):
        hw = self.hw
        pts = self.points
        if len(pts) == 1:
            pts = [pts[0], pts[0]]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            dx, dy = bx - ax, by - ay
            ll = dx * dx + dy * dy
            box = (min(ax, bx) - hw, min(ay, by) - hw,
                   max(ax, bx) + hw, max(ay, by) + hw)

            def inside(x, y, ax=ax, ay=ay, dx=dx, dy=dy, ll=ll):
                t = 0.0 if ll == 0 else ((x - ax) * dx + (y - ay) * dy) / ll
                t = 0.0 if t < 0 else 1.0 if t > 1 else t
                ex, ey = x - ax - t * dx, y - ay - t * dy
                return ex * ex + ey * ey <= hw * hw
            yield box, inside


class Polygon:
    """A filled polygon (even-odd rule)."""

    def __init__(self, points):
        self.points = points

    def parts(self):
        pts = self.points
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        edges = list(zip(pts, pts[1:] + pts[:1]))

        def inside(x, y):
            hit = False
            for (ax, ay), (bx, by) in edges:
                if (ay > y) != (by > y):
                    if x < ax + (y - ay) * (bx - ax) / (by - ay):
                        hit = not hit
            return hit
        yield (min(xs), min(ys), max(xs), max(ys)), inside


def arc(cx, cy, rx, ry, a0, a1, steps=48):
    """Points along an elliptical arc; angles in degrees, 0 = +x, 90 = down."""
    pts = []
    for i in range(steps + 1):
        t = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    return pts


def bezier(p0, p1, p2, p3, steps=24):
    """Points along a cubic Bezier curve."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        pts.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0]
                    + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1]
                    + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return pts


def hex_rgb(h, a=1.0):
    h = h.lstrip('#')
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0,
            int(h[4:6], 16) / 255.0, a)


def mix(c0, c1, t):
    t = 0.0 if t < 0 else 1.0 if t > 1 else t
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def radial(cx, cy, r, inner, outer):
    """A radial gradient paint from `inner` at (cx, cy) to `outer` at r."""
    def paint(x, y):
        return mix(inner, outer, math.hypot(x - cx, y - cy) / r)
    return paint


def to_bytes(pixels):
    """Float pixels to rows of 8-bit (r, g, b, a) tuples."""
    return [[tuple(int(round(c * 255)) for c in p) for p in row]
            for row in pixels]


# ---------------------------------------------------------------------------
# The artwork.  Each design is drawn in a 0..1 unit square scaled to the
# requested size, with stroke widths held to a minimum number of pixels so
# that the small sizes stay legible instead of fading to a smear.
# ---------------------------------------------------------------------------

# The lotto ball: a red ball with a white disc carrying a dark "7".  The
# colours are shared with lotto.svg so both versions match.
BALL_LIGHT = '#ff6b5e'
BALL_MID = '#e0262b'
BALL_DARK = '#8e0f16'
BALL_RIM = '#5c070c'
DISC_WHITE = '#ffffff'
DISC_SHADE = '#e4dede'
DIGIT = '#1f1a1a'


def snap(v, size, width_px):
    """Move a line's centre so a stroke of `width_px` lands on whole pixels.

    A 1-pixel line centred on a pixel boundary is drawn as two half-grey
    rows; centring it on a pixel keeps it crisp at 16 and 32 pixels.
    """
    px = v * size
    if round(width_px) % 2 == 1:
        return (math.floor(px) + 0.5) / size
    return round(px) / size


def draw_ball(size, ss=8):
    c = Canvas(size, size, ss)
    s = float(size)
    cx = cy = 0.5 * s
    r = 0.5 * s - 0.25
    # Dark rim, so the ball keeps its edge on light and dark backgrounds.
    rim = max(1.0, 0.06 * s)
    c.fill(Circle(cx, cy, r), hex_rgb(BALL_RIM))
    # The body, lit from the upper left.
    c.fill(Circle(cx, cy, r - rim),
           lambda x, y: _ball_shade(x, y, cx, cy, r - rim))
    # White disc for the number, slightly shaded at its edge.
    dr = 0.30 * s
    c.fill(Circle(cx, cy, dr),
           radial(cx - 0.06 * s, cy - 0.06 * s, dr * 1.3,
                  hex_rgb(DISC_WHITE), hex_rgb(DISC_SHADE)))
    # Highlight on the upper left of the ball, outside the disc.
    if size >= 24:
        c.fill(Ellipse(0.25 * s, 0.22 * s, 0.10 * s, 0.055 * s,
                       math.radians(-40)),
               hex_rgb('#ffffff', 0.55))
    # The digit 7: a top bar and a slanted stem.
    w = max(0.075 * s, 1.0 if size <= 16 else 1.5)
    wp = round(w) if size <= 32 else w
    top = snap(0.395, s, wp) * s if size <= 32 else 0.395 * s
    left, right = 0.395 * s, 0.615 * s
    foot_x, foot_y = 0.47 * s, 0.645 * s
    if size <= 16:
        # At 16 pixels the disc is only nine pixels wide: give the digit
        # whole-pixel ends so the bar and stem read as a 7, not a blob.
        left, right = 6.0, 10.0
        foot_x, foot_y = 7.5, 10.5
        wp = 1.25
    c.fill(Stroke([(left, top), (right, top), (foot_x, foot_y)], wp),
           hex_rgb(DIGIT))
    return c.pixels()


def _ball_shade(x, y, cx, cy, r):
    # Light falls from the upper left: light at the hot spot, deep red at the
    # far edge.
    d = math.hypot(x - (cx - 0.35 * r), y - (cy - 0.40 * r)) / (1.45 * r)
    if d < 0.45:
        return mix(hex_rgb(BALL_LIGHT), hex_rgb(BALL_MID), d / 0.45)
    return mix(hex_rgb(BALL_MID), hex_rgb(BALL_DARK), (d - 0.45) / 0.55)


HELP_LIGHT = '#5aa2ff'
HELP_MID = '#1f6fe0'
HELP_DARK = '#0c3f99'
HELP_RIM = '#082c70'


def draw_help(size, ss=8):
    c = Canvas(size, size, ss)
    s = float(size)
    cx = cy = 0.5 * s
    r = 0.5 * s - 0.25
    rim = max(1.0, 0.05 * s)
    c.fill(Circle(cx, cy, r), hex_rgb(HELP_RIM))

    def shade(x, y, rr=r - rim):
        d = math.hypot(x - (cx - 0.35 * rr), y - (cy - 0.40 * rr)) / (1.45 * rr)
        if d < 0.45:
            return mix(hex_rgb(HELP_LIGHT), hex_rgb(HELP_MID), d / 0.45)
        return mix(hex_rgb(HELP_MID), hex_rgb(HELP_DARK), (d - 0.45) / 0.55)
    c.fill(Circle(cx, cy, r - rim), shade)
    if size >= 24:
        c.fill(Ellipse(0.30 * s, 0.22 * s, 0.13 * s, 0.06 * s,
                       math.radians(-30)),
               hex_rgb('#ffffff', 0.35))

    # The question mark: a hook (an arc over the top that curls back to the
    # middle), a short stem and a dot.  Small sizes get a thicker pen.
    w = max(0.11 * s, 2.0)
    if size <= 16:
        w = 2.0
    hook_cx, hook_cy, hook_r = 0.5 * s, 0.37 * s, 0.15 * s
    pts = arc(hook_cx, hook_cy, hook_r, hook_r, 200, 395, 40)
    end = pts[-1]
    stem_top = (0.5 * s, 0.56 * s)
    pts += bezier(end, (end[0] - 0.02 * s, end[1] + 0.05 * s),
                  (0.5 * s, 0.48 * s), stem_top, 12)
    # The stem sits on the centre line, which at even sizes is a pixel
    # boundary, so a 2-pixel pen gives a clean 2-pixel bar.
    pts.append((0.5 * s, 0.62 * s))
    c.fill(Stroke(pts, w), hex_rgb('#ffffff'))
    dot_r = max(0.075 * s, 1.15)
    c.fill(Circle(0.5 * s, 0.775 * s, dot_r), hex_rgb('#ffffff'))
    return c.pixels()


def draw_face(ss=6):
    """A 53x68 line drawing of a face, black on white."""
    W, H = 53, 68
    c = Canvas(W, H, ss, background=(1.0, 1.0, 1.0, 1.0))
    ink = (0.0, 0.0, 0.0, 1.0)
    pen = 1.15
    fine = 0.9
    cx = 26.5

    # Neck and shoulders first, so the jaw line is drawn over them.
    c.fill(Stroke(bezier((20.0, 55.0), (20.5, 59.0), (20.0, 61.0),
                         (17.0, 63.0)) +
                  bezier((17.0, 63.0), (11.0, 64.5), (5.0, 65.5),
                         (2.0, 68.5)), pen), ink)
    c.fill(Stroke(bezier((33.0, 55.0), (32.5, 59.0), (33.0, 61.0),
                         (36.0, 63.0)) +
                  bezier((36.0, 63.0), (42.0, 64.5), (48.0, 65.5),
                         (51.0, 68.5)), pen), ink)

    # Head: a rounded jaw narrowing to the chin.  Only the part below the
    # hair is drawn; above the temples the hair's own outline takes over.
    side = (bezier((cx, 57.5), (36.0, 57.5), (44.0, 47.0), (44.5, 33.0)) +
            bezier((44.5, 33.0), (45.0, 18.0), (37.5, 9.0), (cx, 9.0))[1:])
    side = [p for p in side if p[1] >= 27.5]
    left = [(2 * cx - x, y) for x, y in reversed(side)]
    c.fill(Stroke(left + side[1:], pen), ink)

    # Ears.
    c.fill(Stroke(bezier((8.9, 30.0), (5.0, 28.0), (5.5, 38.5),
                         (9.6, 39.5)), pen), ink)
    c.fill(Stroke(bezier((44.1, 30.0), (48.0, 28.0), (47.5, 38.5),
                         (43.4, 39.5)), pen), ink)

    # Hair: an outline over the crown, parted on the left, with a fringe
    # swept across the forehead and a few strands following the sweep.
    crown = (bezier((8.6, 30.0), (3.5, 14.0), (13.0, 3.5), (27.0, 4.0)) +
             bezier((27.0, 4.0), (41.0, 4.5), (50.0, 14.0),
                    (44.4, 30.0))[1:])
    c.fill(Stroke(crown, pen), ink)
    fringe = (bezier((19.0, 6.0), (21.0, 12.0), (23.0, 17.0),
                     (31.0, 19.0)) +
              bezier((31.0, 19.0), (37.0, 20.5), (41.5, 23.5),
                     (44.4, 30.0))[1:])
    c.fill(Stroke(fringe, pen), ink)
    temple = bezier((8.6, 30.0), (9.5, 24.0), (11.0, 19.5), (15.0, 16.5))
    c.fill(Stroke(temple, pen), ink)
    for strand in (
            bezier((21.5, 5.2), (25.0, 11.0), (30.0, 13.5), (38.0, 15.5)),
            bezier((24.5, 4.5), (29.0, 8.5), (36.0, 9.5), (43.0, 13.5)),
            bezier((23.5, 12.5), (27.0, 15.5), (33.0, 16.0), (40.0, 19.5)),
            bezier((17.5, 6.5), (13.5, 8.5), (10.5, 12.5), (9.0, 19.0)),
            bezier((18.5, 9.0), (16.0, 11.0), (14.5, 13.0), (13.5, 16.5))):
        c.fill(Stroke(strand, fine), ink)

    # Eyebrows.
    c.fill(Stroke(bezier((14.5, 27.0), (16.5, 25.0), (20.5, 24.8),
                         (23.0, 26.3)), pen), ink)
    c.fill(Stroke(bezier((38.5, 27.0), (36.5, 25.0), (32.5, 24.8),
                         (30.0, 26.3)), pen), ink)

    # Eyes: almond outlines with a round iris.
    for ex in (19.0, 34.0):
        upper = bezier((ex - 4.5, 31.5), (ex - 2.5, 28.8), (ex + 2.5, 28.8),
                       (ex + 4.5, 31.5))
        lower = bezier((ex - 4.5, 31.5), (ex - 2.5, 33.6), (ex + 2.5, 33.6),
                       (ex + 4.5, 31.5))
        c.fill(Stroke(upper, fine + 0.15), ink)
        c.fill(Stroke(lower, fine - 0.1), ink)
        c.fill(Circle(ex, 31.2, 1.55), ink)

    # Nose: the side of the bridge and the underside of the tip.
    c.fill(Stroke(bezier((25.0, 33.0), (24.5, 37.0), (23.0, 40.0),
                         (22.6, 41.8)), fine), ink)
    c.fill(Stroke(bezier((22.6, 41.8), (24.0, 43.6), (27.0, 43.8),
                         (29.5, 42.6)), pen), ink)
    c.fill(Stroke(bezier((29.5, 42.6), (30.6, 42.0), (31.0, 41.2),
                         (30.4, 40.3)), fine), ink)

    # Mouth: a gentle smile with a hint of the lower lip.
    c.fill(Stroke(bezier((19.5, 48.0), (23.0, 50.5), (30.0, 50.5),
                         (33.5, 48.0)), pen), ink)
    c.fill(Stroke(bezier((23.5, 52.3), (25.5, 53.0), (27.5, 53.0),
                         (29.5, 52.3)), fine - 0.1), ink)
    return c.pixels()


# ---------------------------------------------------------------------------
# Colour reduction for the 16- and 256-colour icon images.
# ---------------------------------------------------------------------------

ALPHA_CUT = 128  # paletted icons have 1-bit transparency: opaque from here


def palette_for(images, colours):
    """A palette of exactly `colours` entries for the opaque pixels.

    Entry 0 is always black: the transparent pixels point at it, so that the
    AND mask and the colour bitmap combine to "leave the screen unchanged".
    If the pictures have few enough distinct colours they are kept exactly;
    otherwise median cut picks the boxes and k-means refines them.
    """
    counts = {}
    for img in images:
        for row in img:
            for r, g, b, a in row:
                if a >= ALPHA_CUT:
                    counts[(r, g, b)] = counts.get((r, g, b), 0) + 1
    room = colours - 1
    if len(counts) <= room:
        pal = sorted(counts)
    else:
        pal = _kmeans(counts, _median_cut(counts, room))
    pal = [(0, 0, 0)] + [p for p in pal if p != (0, 0, 0)]
    pal += [(0, 0, 0)] * (colours - len(pal))
    return pal[:colours]


def _median_cut(counts, n):
    boxes = [list(counts.items())]
    while len(boxes) < n:
        # Split the box with the widest spread weighted by its population.
        best, best_score, best_axis = None, -1, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for axis in range(3):
                vals = [c[axis] for c, _ in box]
                spread = max(vals) - min(vals)
                score = spread * math.sqrt(sum(w for _, w in box))
                if score > best_score:
                    best, best_score, best_axis = i, score, axis
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda cw: (cw[0][best_axis], cw[0]))
        total = sum(w for _, w in box)
        acc, cut = 0, 1
        for k, (_, w) in enumerate(box):
            acc += w
            if acc * 2 >= total:
                cut = min(max(k + 1, 1), len(box) - 1)
                break
        boxes += [box[:cut], box[cut:]]
    pal = []
    for box in boxes:
        total = sum(w for _, w in box)
        pal.append(tuple(int(round(sum(c[i] * w for c, w in box) / total))
                         for i in range(3)))
    return pal


def _kmeans(counts, pal, rounds=12):
    items = list(counts.items())
    for _ in range(rounds):
        sums = [[0, 0, 0, 0] for _ in pal]
        for c, w in items:
            k = _nearest(pal, c)
            s = sums[k]
            s[0] += c[0] * w
            s[1] += c[1] * w
            s[2] += c[2] * w
            s[3] += w
        new = []
        for s, old in zip(sums, pal):
            new.append(old if s[3] == 0 else
                       tuple(int(round(s[i] / s[3])) for i in range(3)))
        if new == pal:
            break
        pal = new
    return pal


def _nearest(pal, c):
    best, best_d = 0, None
    for k, p in enumerate(pal):
        # Weighted for the eye: green matters most, blue least.
        d = (2 * (p[0] - c[0]) ** 2 + 4 * (p[1] - c[1]) ** 2
             + 3 * (p[2] - c[2]) ** 2)
        if best_d is None or d < best_d:
            best, best_d = k, d
    return best


def index_image(img, pal):
    """Map each pixel to a palette index; transparent ones to entry 0."""
    cache = {}
    out = []
    for row in img:
        line = []
        for r, g, b, a in row:
            if a < ALPHA_CUT:
                line.append(0)
                continue
            c = (r, g, b)
            if c not in cache:
                # Entry 0 is reserved for transparency; search from 1.
                cache[c] = 1 + _nearest(pal[1:], c)
            line.append(cache[c])
        out.append(line)
    return out


# ---------------------------------------------------------------------------
# File writers.
# ---------------------------------------------------------------------------

def write_png(path, img):
    """An 8-bit RGBA PNG."""
    h, w = len(img), len(img[0])
    raw = bytearray()
    for row in img:
        raw.append(0)  # filter type: none
        for p in row:
            raw.extend(p)
    write_png_chunks(path, w, h, 6, raw)


def write_png_chunks(path, w, h, colour_type, raw):
    """A PNG of 8-bit samples from its filtered rows (colour type 0: grey, 6: RGBA)."""
    def chunk(tag, data):
        body = tag + data
        return (struct.pack('>I', len(data)) + body
                + struct.pack('>I', zlib.crc32(body) & 0xffffffff))
    data = (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, colour_type, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(bytes(raw), 9))
            + chunk(b'IEND', b''))
    with open(path, 'wb') as f:
        f.write(data)


def _and_mask(img, transparent):
    """The 1-bit AND mask, bottom-up, rows padded to 32 bits."""
    h, w = len(img), len(img[0])
    stride = ((w + 31) // 32) * 4
    out = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(w):
            if transparent(img[y][x]):
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def bmp_entry(img, bits):
    """One icon image: BITMAPINFOHEADER, palette, colour bits, AND mask.

    In an icon the header's height counts both bitmaps, colour and mask,
    so it is twice the picture's height.
    """
    h, w = len(img), len(img[0])
    if bits == 32:
        pal = []
        colour = bytearray()
        for y in range(h - 1, -1, -1):
            for r, g, b, a in img[y]:
                # Fully transparent pixels are stored as zero so that old
                # mask-based drawing shows the background through them.
                colour += bytes((b, g, r, a)) if a else b'\0\0\0\0'
        mask = _and_mask(img, lambda p: p[3] == 0)
    else:
        n = 1 << bits
        pal = palette_for([img], n)
        idx = index_image(img, pal)
        per_byte = 8 // bits
        stride = (((w * bits) + 31) // 32) * 4
        colour = bytearray()
        for y in range(h - 1, -1, -1):
            row = bytearray(stride)
            for x in range(w):
                shift = (per_byte - 1 - x % per_byte) * bits
                row[x // per_byte] |= idx[y][x] << shift
            colour += row
        mask = _and_mask(img, lambda p: p[3] < ALPHA_CUT)
    header = struct.pack('<IiiHHIIiiII', 40, w, 2 * h, 1, bits, 0,
                         len(colour) + len(mask), 0, 0, len(pal), 0)
    palette = b''.join(bytes((b, g, r, 0)) for r, g, b in pal)
    return header + palette + bytes(colour) + mask, len(pal)


def write_ico(path, entries):
    """An ICO file from (image, bits per pixel) pairs, in the given order."""
    blobs = []
    for img, bits in entries:
        blob, ncol = bmp_entry(img, bits)
        blobs.append((len(img[0]), len(img), bits, ncol, blob))
    out = struct.pack('<HHH', 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for w, h, bits, ncol, blob in blobs:
        out += struct.pack('<BBBBHHII', w % 256, h % 256,
                           ncol if ncol < 256 else 0, 0, 1, bits,
                           len(blob), offset)
        offset += len(blob)
    out += b''.join(b[4] for b in blobs)
    with open(path, 'wb') as f:
        f.write(out)


def write_face_png(path, img):
    """The face as an 8-bit greyscale PNG of the pixels it has as a JPEG.

    The face was first shipped as a JPEG, and these are the pixels the About
    window has always shown: the drawing's grey levels encoded by ImageMagick
    at quality 92 and decoded again (by ImageMagick, which decodes them as Qt
    does). Stored losslessly, they need no JPEG reader in the program.
    """
    stem = os.path.splitext(path)[0]
    pgm, jpeg = stem + '.pgm', stem + '.tmp.jpg'
    h, w = len(img), len(img[0])
    data = bytearray()
    for row in img:
        for r, g, b, a in row:
            data.append(int(round((0.299 * r + 0.587 * g + 0.114 * b)
                                  * 255)))
    with open(pgm, 'wb') as f:
        f.write(b'P5\n%d %d\n255\n' % (w, h) + bytes(data))
    try:
        subprocess.run(['convert', pgm, '-strip', '-quality', '92', jpeg],
                       check=True)
        decoded = subprocess.run(['convert', jpeg, '-depth', '8', 'pgm:-'],
                                 check=True, capture_output=True).stdout
    finally:
        for name in (pgm, jpeg):
            if os.path.exists(name):
                os.remove(name)
    grey = decoded[-w * h:]
    if decoded[:decoded.index(b'\n', 3) + 1] != b'P5\n%d %d\n' % (w, h):
        sys.exit('convert did not give back a %dx%d greyscale picture' % (w, h))
    raw = bytearray()
    for y in range(h):
        raw.append(0)  # filter type: none
        raw += grey[y * w:(y + 1) * w]
    write_png_chunks(path, w, h, 0, raw)


# ---------------------------------------------------------------------------
# The vector version of the program icon, laid out on the same unit square
# as draw_ball() (scaled to 48 units) and using the same colours.
# ---------------------------------------------------------------------------

SVG = """<?xml version="1.0" encoding="UTF-8"?>
<!-- Lotto Ballix program icon; generated by make_images.py, edit it there. -->
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <defs>
    <radialGradient id="body" gradientUnits="userSpaceOnUse"
                    cx="{hx:.2f}" cy="{hy:.2f}" r="{hr:.2f}">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="0.45" stop-color="{mid}"/>
      <stop offset="1" stop-color="{dark}"/>
    </radialGradient>
    <radialGradient id="disc" gradientUnits="userSpaceOnUse"
                    cx="21.12" cy="21.12" r="18.72">
      <stop offset="0" stop-color="{white}"/>
      <stop offset="1" stop-color="{shade}"/>
    </radialGradient>
  </defs>
  <circle cx="24" cy="24" r="23.75" fill="{rim}"/>
  <circle cx="24" cy="24" r="{br:.2f}" fill="url(#body)"/>
  <circle cx="24" cy="24" r="14.4" fill="url(#disc)"/>
  <ellipse cx="0" cy="0" rx="4.8" ry="2.64" fill="#ffffff" fill-opacity="0.55"
           transform="translate(12 10.56) rotate(-40)"/>
  <polyline points="18.96,18.96 29.52,18.96 22.56,30.96" fill="none"
            stroke="{digit}" stroke-width="3.6"
            stroke-linecap="round" stroke-linejoin="round"/>
</svg>
"""


def write_svg(path):
    r = 23.75
    br = r - 0.06 * 48
    with open(path, 'w', encoding='ascii', newline='\n') as f:
        f.write(SVG.format(hx=24 - 0.35 * br, hy=24 - 0.40 * br,
                           hr=1.45 * br, br=br,
                           light=BALL_LIGHT, mid=BALL_MID, dark=BALL_DARK,
                           rim=BALL_RIM, white=DISC_WHITE, shade=DISC_SHADE,
                           digit=DIGIT))


def main():
    def out(name):
        return os.path.join(OUT_DIR, name)

    ball = {n: to_bytes(draw_ball(n)) for n in (16, 24, 32, 48, 256)}
    for n in (16, 32, 48):
        write_png(out('lotto-%d.png' % n), ball[n])
    write_ico(out('lotto.ico'), [(ball[n], 32) for n in (256, 48, 32, 24, 16)])
    write_svg(out('lotto.svg'))

    helps = {n: to_bytes(draw_help(n)) for n in (48, 32, 24, 16)}
    for n, img in helps.items():
        write_png(out('help-%d.png' % n), img)
    write_ico(out('help.ico'),
              [(helps[n], bits) for n in (48, 32, 24, 16) for bits in (4, 8, 32)])

    write_face_png(out('face.png'), draw_face())
    return 0


if __name__ == '__main__':
    sys.exit(main())
