"""The game's other pictures: medals, marks, buttons, props, face decorations and particles.

One flat style: rounded shapes, a dark ink outline and the edition's highlight lime. Pictures
that the scene tints (balloons, particles, confetti, buttons of a player colour) are drawn in
light greys so that the tint shows.
"""

import math

INK = "#2E3440"
LIME = "#B7F068"
LIME_DARK = "#7FBF3A"
WHITE = "#FFFFFF"
CREAM = "#FFF8E7"
RED = "#FF5A5A"
BLUE = "#4A8DFF"
GOLD = "#FFD23F"


def svg(w, h, body, stroke=8):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<g stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round">%s</g></svg>'
            % (w, h, w, h, INK, stroke, body))


def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def sparkle_path(cx, cy, r, waist=0.22):
    """A four-point glint."""
    w = r * waist
    return ("M{0} {1} Q{2} {3} {4} {5} Q{2} {6} {0} {7} Q{8} {6} {9} {5} Q{8} {3} {0} {1} Z"
            .format(cx, cy - r, cx + w, cy - w, cx + r, cy, cy + w, cy + r, cx - w, cx - r))


# ---- Medals ------------------------------------------------------------------------------------

MEDALS = {
    # colour word: (face, rim, ribbon)
    "gold": ("#FFD23F", "#E0A800", "#FF5A5A"),
    "silver": ("#E3E8EF", "#A9B4C2", "#4A8DFF"),
    "bronze": ("#E09A5B", "#B06A32", "#3FAE6A"),
    "blue": ("#6EB6FF", "#2F7FD8", "#FFD23F"),
    "green": (LIME, LIME_DARK, "#FF9E3D"),
}


def medal(color):
    face, rim, ribbon = MEDALS[color]
    body = ('<path d="M84 8 L124 8 L152 120 L112 132 Z" fill="%s"/>' % ribbon
            + '<path d="M172 8 L132 8 L104 120 L144 132 Z" fill="%s"/>' % ribbon
            + '<circle cx="128" cy="162" r="84" fill="%s"/>' % rim
            + '<circle cx="128" cy="162" r="64" fill="%s" stroke-width="6"/>' % face
            + '<path d="%s" fill="%s" stroke-width="6"/>' % (star_path(128, 164, 40, 17), rim)
            + '<path d="M84 126 Q100 104 126 100" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.6"/>')
    return svg(256, 256, body)


# ---- Marks and effects -------------------------------------------------------------------------

def mark_right():
    # A right answer is a big red ring.
    return svg(256, 256, '<circle cx="128" cy="128" r="96" fill="none" stroke="%s" stroke-width="40"/>' % INK
               + '<circle cx="128" cy="128" r="96" fill="none" stroke="#FF4D5E" stroke-width="28"/>', 8)


def check_mark():
    # An "on" toggle: a bold tick over its box, reaching out of it at the top right.
    d = "M30 70 L56 98 L104 26"
    return svg(128, 128, '<path d="%s" fill="none" stroke="%s" stroke-width="30"/>' % (d, INK)
               + '<path d="%s" fill="none" stroke="#2FB54A" stroke-width="18"/>' % d, 8)


def mark_wrong():
    d = "M56 56 L200 200 M200 56 L56 200"
    return svg(256, 256, '<path d="%s" stroke="%s" stroke-width="50"/>' % (d, INK)
               + '<path d="%s" stroke="#3D7BFF" stroke-width="36"/>' % d)


def crown():
    body = ('<path d="M28 164 L20 64 L80 112 L128 36 L176 112 L236 64 L228 164 Z" fill="%s"/>' % GOLD
            + '<rect x="24" y="160" width="208" height="28" rx="8" fill="#E0A800"/>'
            + '<circle cx="20" cy="60" r="12" fill="%s"/><circle cx="236" cy="60" r="12" fill="%s"/>' % (GOLD, GOLD)
            + '<circle cx="128" cy="32" r="14" fill="%s"/>' % GOLD
            + '<circle cx="128" cy="128" r="16" fill="%s"/>' % LIME
            + '<circle cx="76" cy="140" r="10" fill="#FF5A5A"/><circle cx="180" cy="140" r="10" fill="#4A8DFF"/>')
    return svg(256, 208, body)


def glitter():
    body = ('<path d="%s" fill="#FFF27A" stroke="none" opacity="0.6"/>' % sparkle_path(64, 64, 62, 0.35)
            + '<path d="%s" fill="%s" stroke-width="5"/>' % (sparkle_path(64, 64, 50, 0.2), WHITE))
    return svg(128, 128, body)


def sweat():
    return svg(96, 128, '<path d="M48 12 Q86 72 80 92 Q72 120 48 120 Q24 120 16 92 Q10 72 48 12 Z" fill="#8FD3FF"/>'
               '<path d="M34 84 Q34 100 46 106" fill="none" stroke="#FFFFFF" stroke-width="7"/>', 7)


def shock():
    # Shock lines above a head.
    body = ""
    for a in (-60, -30, 0, 30, 60):
        r = math.radians(a - 90)
        x0, y0 = 64 + 22 * math.cos(r), 112 + 22 * math.sin(r)
        x1, y1 = 64 + 92 * math.cos(r), 112 + 92 * math.sin(r)
        body += '<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="20"/>' % (x0, y0, x1, y1, INK)
        body += '<path d="M%.1f %.1f L%.1f %.1f" stroke="#FFE14D" stroke-width="10"/>' % (x0, y0, x1, y1)
    return svg(128, 128, body)


def sigh():
    body = ('<path d="M20 64 Q12 36 40 34 Q50 12 76 22 Q100 14 108 40 Q124 56 106 74 Q100 92 76 86 Q56 98 40 84 '
            'Q16 86 20 64 Z" fill="#F4F6FA"/>'
            '<circle cx="14" cy="92" r="8" fill="#F4F6FA" stroke-width="5"/>')
    return svg(128, 104, body, 6)


def smoke():
    body = ""
    for cx, cy, r in ((70, 130, 50), (128, 110, 62), (190, 130, 50), (100, 70, 42), (160, 64, 40), (128, 150, 46)):
        body += '<circle cx="%d" cy="%d" r="%d" fill="#8A909C"/>' % (cx, cy, r)
    for cx, cy, r in ((70, 130, 50), (128, 110, 62), (190, 130, 50), (100, 70, 42), (160, 64, 40), (128, 150, 46)):
        body += '<circle cx="%d" cy="%d" r="%d" fill="#A8AEB8" stroke="none"/>' % (cx, cy - 6, r - 10)
    return svg(256, 208, body)


def downer():
    # Gloom lines: the mark over a face that lags far behind.
    body = ""
    for i, x in enumerate(range(24, 240, 24)):
        h = 70 + 40 * ((i * 7) % 3)
        body += '<path d="M%d 8 L%d %d" stroke="#7A5FC0" stroke-width="8" opacity="0.75"/>' % (x, x, 8 + h)
    return svg(256, 160, body)


def face_frame():
    return svg(256, 256, '<rect x="10" y="10" width="236" height="236" rx="40" fill="%s" fill-opacity="0.9"/>' % CREAM
               + '<rect x="22" y="22" width="212" height="212" rx="30" fill="none" stroke="%s" stroke-width="8"/>' % LIME,
               10)


# ---- Props of the quizzes ----------------------------------------------------------------------

def sheep():
    wool = ""
    for cx, cy, r in ((70, 110, 34), (104, 84, 36), (146, 80, 36), (184, 98, 34), (196, 136, 30), (160, 156, 34),
                      (114, 160, 34), (74, 146, 30), (128, 122, 44)):
        wool += '<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF"/>' % (cx, cy, r)
    inner = ""
    for cx, cy, r in ((70, 110, 34), (104, 84, 36), (146, 80, 36), (184, 98, 34), (196, 136, 30), (160, 156, 34),
                      (114, 160, 34), (74, 146, 30), (128, 122, 44)):
        inner += '<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" stroke="none"/>' % (cx, cy, r)
    legs = ''.join('<rect x="%d" y="170" width="18" height="40" rx="8" fill="%s"/>' % (x, INK) for x in (84, 112, 150, 176))
    head = ('<ellipse cx="222" cy="118" rx="30" ry="36" fill="#3B3F4C"/>'
            '<ellipse cx="206" cy="96" rx="16" ry="9" fill="#3B3F4C" transform="rotate(-30 206 96)"/>'
            '<ellipse cx="244" cy="94" rx="16" ry="9" fill="#3B3F4C" transform="rotate(30 244 94)"/>'
            '<circle cx="212" cy="114" r="6" fill="#FFFFFF" stroke="none"/><circle cx="234" cy="114" r="6" fill="#FFFFFF" stroke="none"/>'
            '<circle cx="213" cy="115" r="3" fill="%s" stroke="none"/><circle cx="235" cy="115" r="3" fill="%s" stroke="none"/>'
            '<circle cx="222" cy="82" r="14" fill="#FFFFFF"/>' % (INK, INK))
    return svg(272, 224, legs + wool + inner + head, 7)


def balloon():
    body = ('<path d="M128 292 Q120 312 132 330" fill="none" stroke-width="5"/>'
            '<path d="M128 16 C208 16 236 92 226 150 C214 220 160 268 128 276 C96 268 42 220 30 150 C20 92 48 16 128 16 Z" '
            'fill="#F2F4F8"/>'
            '<path d="M116 276 L140 276 L134 292 L122 292 Z" fill="#DDE2EA" stroke-width="6"/>'
            '<path d="M70 80 Q86 50 116 42" fill="none" stroke="#FFFFFF" stroke-width="14"/>')
    return svg(256, 336, body)


def bomb():
    body = ('<circle cx="120" cy="148" r="88" fill="#3B3F4C"/>'
            '<rect x="150" y="46" width="52" height="38" rx="8" transform="rotate(35 176 65)" fill="#5B6070"/>'
            '<path d="M196 52 Q214 26 236 30" fill="none" stroke-width="8"/>'
            '<path d="%s" fill="#FFB13D" stroke-width="5"/>' % star_path(238, 26, 20, 9, 8)
            + '<path d="M72 120 Q82 92 112 82" fill="none" stroke="#8A909C" stroke-width="14"/>')
    return svg(256, 256, body)


def explosion():
    body = ('<path d="%s" fill="#FF7A3D"/>' % star_path(128, 128, 124, 70, 12)
            + '<path d="%s" fill="#FFD23F" stroke-width="6"/>' % star_path(128, 128, 84, 50, 10, -70)
            + '<circle cx="128" cy="128" r="34" fill="#FFF6B0" stroke="none"/>')
    return svg(256, 256, body)


def arrow():
    return svg(256, 160, '<path d="M16 56 L146 56 L146 16 L240 80 L146 144 L146 104 L16 104 Z" fill="%s"/>' % LIME, 10)


def clock_face():
    ticks = ""
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = (76, 96) if i % 3 == 0 else (84, 96)
        ticks += '<path d="M%.1f %.1f L%.1f %.1f" stroke-width="%d"/>' % (
            128 + r0 * math.sin(a), 140 - r0 * math.cos(a), 128 + r1 * math.sin(a), 140 - r1 * math.cos(a),
            8 if i % 3 == 0 else 5)
    body = ('<rect x="108" y="4" width="40" height="22" rx="6" fill="%s"/>' % LIME
            + '<path d="M128 26 L128 36" stroke-width="10"/>'
            + '<circle cx="128" cy="140" r="110" fill="none" stroke-width="14"/>'
            + '<circle cx="128" cy="140" r="110" fill="none" stroke="%s" stroke-width="6"/>' % LIME
            + ticks + '<circle cx="128" cy="140" r="10" fill="%s"/>' % INK)
    return svg(256, 256, body)


def clock_fill():
    # The disc that the countdown empties (radial fill); the clock face is drawn over it.
    return svg(256, 256, '<circle cx="128" cy="140" r="104" fill="%s" stroke="none"/>' % LIME)


def tile():
    return svg(128, 128, '<rect x="8" y="8" width="112" height="112" rx="20" fill="%s"/>' % CREAM
               + '<path d="M24 100 L104 100" stroke="#E8DDC2" stroke-width="8"/>', 7)


def slot_empty():
    return svg(128, 128, '<rect x="10" y="10" width="108" height="108" rx="20" fill="#FFFFFF" fill-opacity="0.35" '
               'stroke-dasharray="18 12" stroke-width="7"/>')


def intro_window():
    return svg(512, 192, '<rect x="8" y="8" width="496" height="176" rx="44" fill="%s" fill-opacity="0.88"/>' % INK
               + '<rect x="22" y="22" width="468" height="148" rx="32" fill="none" stroke="%s" stroke-width="6"/>' % LIME,
               0.01)


def hide_com_ans():
    # Covers the computer's column of answer buttons (300 x 700 in the scene), drawn upright.
    stripes = ''.join('<path d="M-10 %d L310 %d" stroke="#3A4150" stroke-width="22"/>' % (y, y - 160)
                      for y in range(0, 900, 60))
    body = ('<clipPath id="c"><rect x="8" y="8" width="284" height="684" rx="36"/></clipPath>'
            '<rect x="8" y="8" width="284" height="684" rx="36" fill="#4C5566"/>'
            '<g clip-path="url(#c)">%s</g>' % stripes
            + '<rect x="8" y="8" width="284" height="684" rx="36" fill="none"/>'
            + '<circle cx="150" cy="350" r="80" fill="%s"/>' % LIME
            + '<text x="150" y="392" font-family="Noto Sans CJK JP" font-weight="bold" font-size="120" text-anchor="middle" '
            'fill="%s" stroke="none">?</text>' % INK)
    return svg(300, 700, body)


def slot_base():
    body = ('<rect x="24" y="40" width="464" height="540" rx="56" fill="#FF6B6B"/>'
            + '<rect x="56" y="72" width="400" height="300" rx="30" fill="%s"/>' % CREAM
            + '<rect x="24" y="500" width="464" height="80" rx="30" fill="#E04848"/>'
            + ''.join('<circle cx="%d" cy="430" r="22" fill="%s"/>' % (x, c)
                      for x, c in ((140, LIME), (256, GOLD), (372, "#6EB6FF")))
            + ''.join('<circle cx="%d" cy="40" r="14" fill="%s"/>' % (x, GOLD if i % 2 else LIME)
                      for i, x in enumerate(range(72, 460, 56))))
    return svg(512, 640, body)


def slot_frame():
    # The window around the reel's one visible value.
    return svg(512, 224, '<path d="M8 8 H504 V216 H8 Z M48 40 V184 H464 V40 Z" fill="%s" fill-rule="evenodd"/>' % GOLD
               + '<path d="M48 112 L24 96 L24 128 Z M464 112 L488 96 L488 128 Z" fill="%s"/>' % RED)


def cm_base():
    return svg(1024, 256, '<rect x="8" y="8" width="1008" height="240" rx="28" fill="%s" fill-opacity="0.92"/>' % INK
               + '<path d="M8 40 H1016 M8 216 H1016" stroke="%s" stroke-width="10"/>' % LIME, 0.01)


def dialog_box():
    # Nine-slice friendly: corners of 48 units, plain edges.
    return svg(256, 256, '<rect x="8" y="8" width="240" height="240" rx="44" fill="%s"/>' % WHITE
               + '<rect x="22" y="22" width="212" height="212" rx="32" fill="none" stroke="%s" stroke-width="8"/>' % LIME,
               10)


def dialog_back():
    return svg(16, 16, '<rect width="16" height="16" fill="#1B1F27" fill-opacity="0.6" stroke="none"/>')


def title_logo(name="漢字クイズ", english="KANJI QUIZ", fill=LIME, name_size=168, badge=None):
    """An edition's title: its name, a small English line, its highlight colour; badge: a
    round mark at the top left in place of the star (the Kanji2 edition's 2, arithmetic's +)."""
    if badge is None:
        mark = '<path d="%s" fill="%s" stroke-width="8"/>' % (star_path(92, 72, 48, 20), GOLD)
    else:
        mark = ('<circle cx="80" cy="64" r="46" fill="%s" stroke-width="8"/>' % GOLD
                + '<text x="80" y="90" font-family="Noto Sans CJK JP" font-weight="bold" font-size="74" '
                'text-anchor="middle" fill="%s" stroke="none">%s</text>' % (INK, badge))
    body = ('<rect x="40" y="40" width="944" height="304" rx="80" fill="%s"/>' % fill
            + '<rect x="64" y="64" width="896" height="256" rx="60" fill="none" stroke="#FFFFFF" stroke-width="10"/>'
            + '<text x="512" y="238" font-family="MigMix 1P" font-weight="bold" font-size="%d" text-anchor="middle" '
            'fill="%s" stroke="none">%s</text>' % (name_size, INK, name)
            + '<text x="512" y="308" font-family="Noto Sans CJK JP" font-weight="bold" font-size="44" text-anchor="middle" '
            'letter-spacing="18" fill="#FFFFFF" stroke="none">%s</text>' % english
            + mark
            + '<path d="%s" fill="#FFFFFF" stroke-width="6"/>' % sparkle_path(940, 330, 40))
    return svg(1024, 384, body, 16)


# ---- Buttons -----------------------------------------------------------------------------------

def button(fill, edge, w=512, h=160, r=None):
    r = h * 0.3 if r is None else r
    return svg(w, h, '<rect x="8" y="8" width="%d" height="%d" rx="%g" fill="%s"/>' % (w - 16, h - 16, r, edge)
               + '<rect x="8" y="8" width="%d" height="%d" rx="%g" fill="%s"/>' % (w - 16, h - 28, r, fill)
               + '<path d="M%g 26 H%g" stroke="#FFFFFF" stroke-width="8" opacity="0.6"/>' % (r + 8, w - r - 8))


def buzzer(fill, edge):
    return svg(256, 256, '<ellipse cx="128" cy="176" rx="112" ry="60" fill="#5B6070"/>'
               + '<ellipse cx="128" cy="150" rx="90" ry="62" fill="%s"/>' % edge
               + '<ellipse cx="128" cy="132" rx="90" ry="62" fill="%s"/>' % fill
               + '<path d="M78 110 Q96 90 126 86" fill="none" stroke="#FFFFFF" stroke-width="12" opacity="0.7"/>')


# ---- Particles (tinted by the scene) -----------------------------------------------------------

def particle_qmark():
    return svg(128, 128, '<text x="64" y="108" font-family="Noto Sans CJK JP" font-weight="bold" font-size="124" '
               'text-anchor="middle" fill="#FFFFFF" stroke="none">?</text>')


def particle_star():
    return svg(64, 64, '<path d="%s" fill="#FFFFFF" stroke="none"/>' % star_path(32, 34, 30, 13))


def particle_sparkle():
    return svg(64, 64, '<path d="%s" fill="#FFFFFF" stroke="none"/>' % sparkle_path(32, 32, 31, 0.18))


def particle_confetti():
    return svg(32, 32, '<rect x="4" y="10" width="24" height="12" rx="3" fill="#FFFFFF" stroke="none"/>')


def particle_circle():
    return svg(64, 64, '<circle cx="32" cy="32" r="28" fill="#FFFFFF" stroke="none"/>')


def particle_glow():
    # A soft light that fades to nothing at its rim: a pressed button shines without a hard disc.
    return svg(128, 128, '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/>'
               '<stop offset="0.45" stop-color="#FFFFFF" stop-opacity="0.35"/>'
               '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>'
               '<circle cx="64" cy="64" r="64" fill="url(#g)" stroke="none"/>')


def particle_thunder():
    return svg(128, 256, '<path d="M84 8 L24 140 L62 140 L40 248 L108 100 L70 100 L96 8 Z" fill="%s"/>' % GOLD)


def particle_scrap():
    return svg(64, 64, '<path d="M10 20 L40 6 L56 30 L36 58 L14 46 Z" fill="#F2F4F8" stroke-width="4"/>')


# ---- Icons (128 x 128, on a lime disc) ---------------------------------------------------------

def _icon(inner):
    return svg(128, 128, '<circle cx="64" cy="64" r="58" fill="%s"/>' % LIME + inner, 7)


def icon_settings():
    teeth = ""
    for i in range(8):
        teeth += '<rect x="56" y="18" width="16" height="24" rx="4" fill="%s" transform="rotate(%d 64 64)"/>' % (INK, i * 45)
    return _icon(teeth + '<circle cx="64" cy="64" r="28" fill="%s"/>' % INK
                 + '<circle cx="64" cy="64" r="11" fill="%s" stroke="none"/>' % LIME)


def _speaker():
    return '<path d="M26 52 L42 52 L62 34 L62 94 L42 76 L26 76 Z" fill="%s"/>' % INK


def icon_sound_on():
    return _icon(_speaker() + '<path d="M76 48 Q88 64 76 80 M86 38 Q106 64 86 90" fill="none" stroke-width="8"/>')


def icon_sound_off():
    return _icon(_speaker() + '<path d="M76 50 L100 78 M100 50 L76 78" stroke-width="9"/>')


def icon_dict():
    return _icon('<path d="M64 40 Q46 30 26 34 L26 92 Q46 88 64 98 Q82 88 102 92 L102 34 Q82 30 64 40 Z" fill="#FFFFFF"/>'
                 '<path d="M64 40 L64 98" stroke-width="6"/>'
                 '<text x="45" y="78" font-family="MigMix 1P" font-weight="bold" font-size="30" text-anchor="middle" '
                 'fill="%s" stroke="none">字</text>' % INK)


def icon_share():
    return _icon('<path d="M44 64 L84 42 M44 64 L84 86" stroke-width="7"/>'
                 '<circle cx="40" cy="64" r="12" fill="#FFFFFF" stroke-width="6"/>'
                 '<circle cx="86" cy="40" r="12" fill="#FFFFFF" stroke-width="6"/>'
                 '<circle cx="86" cy="88" r="12" fill="#FFFFFF" stroke-width="6"/>')


def icon_switch():
    return _icon('<path d="M30 50 L88 50 L88 38 L104 56 L88 74 L88 62 L30 62 Z" fill="#FF7070" stroke-width="5"/>'
                 '<path d="M98 78 L40 78 L40 66 L24 84 L40 102 L40 90 L98 90 Z" fill="#5C9BFF" stroke-width="5"/>')


def icon_back():
    return _icon('<path d="M34 64 L62 38 L62 54 L96 54 L96 74 L62 74 L62 90 Z" fill="#FFFFFF"/>')


def all_pictures():
    """(resource name below Textures/, svg) of every picture but the faces."""
    out = [("Medal/medal_" + c, medal(c)) for c in MEDALS]
    out += [
        ("Mark/right", mark_right()), ("Mark/wrong", mark_wrong()),
        ("Result/crown", crown()), ("Result/glitter", glitter()), ("Result/cm_base", cm_base()),
        ("Slot/slot_base", slot_base()), ("Slot/slot_frame", slot_frame()),
        ("FaceDeco/sweat", sweat()), ("FaceDeco/shock", shock()), ("FaceDeco/sigh", sigh()),
        ("FaceDeco/smoke", smoke()), ("FaceDeco/downer", downer()),
        ("FaceDeco/face_frame", face_frame()),
        ("Quiz/sheep", sheep()), ("Quiz/balloon", balloon()), ("Quiz/bomb", bomb()), ("Quiz/explosion", explosion()),
        ("Quiz/arrow", arrow()), ("Quiz/clock_face", clock_face()), ("Quiz/clock_fill", clock_fill()),
        ("Quiz/tile", tile()), ("Quiz/slot_empty", slot_empty()), ("Quiz/intro_window", intro_window()),
        ("Quiz/hide_com_ans", hide_com_ans()),
        ("UI/check", check_mark()),
        ("UI/dialog_box", dialog_box()), ("UI/dialog_back", dialog_back()), ("UI/title_logo", title_logo()),
        # The other editions' titles, in their highlight colours (Gb::EditionHighlightColString).
        ("UI/title_logo_kanji2", title_logo("漢字クイズ", "KANJI QUIZ 2", "#FF99D3", badge="2")),
        ("UI/title_logo_sansu", title_logo("算数クイズ", "MATH QUIZ", "#00CAFF", badge="+")),
        ("UI/btn_answer", button(WHITE, "#C9D1DC")), ("UI/btn_lime", button(LIME, LIME_DARK)),
        # The answer buttons are near square (160 x 148 in the scene): drawn so, not squeezed.
        ("UI/btn_red", button("#FF7070", "#C84040", 320, 296, 52)),
        ("UI/btn_blue", button("#5C9BFF", "#2F6BD0", 320, 296, 52)),
        ("UI/btn_small", button(LIME, LIME_DARK, 256, 96)),
        ("UI/buzzer_red", buzzer("#FF5A5A", "#B83232")), ("UI/buzzer_blue", buzzer("#4A8DFF", "#2A5FB8")),
        ("UI/icon_settings", icon_settings()), ("UI/icon_sound_on", icon_sound_on()),
        ("UI/icon_sound_off", icon_sound_off()), ("UI/icon_dict", icon_dict()), ("UI/icon_share", icon_share()),
        ("UI/icon_switch", icon_switch()), ("UI/icon_back", icon_back()),
        ("Particle/qmark", particle_qmark()), ("Particle/star", particle_star()),
        ("Particle/sparkle", particle_sparkle()), ("Particle/confetti", particle_confetti()),
        ("Particle/circle", particle_circle()), ("Particle/thunder", particle_thunder()),
        ("Particle/glow", particle_glow()),
        ("Particle/scrap", particle_scrap()),
    ]
    return out
