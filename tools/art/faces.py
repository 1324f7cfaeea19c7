"""The five computer opponents, drawn as SVG busts in four moods at one framing.

Canvas 512 x 512, transparent; the head sits in the same place in every picture so that the
moods can swap without a jump. Moods: "" normal, "_w" win, "_l" lose, "_d" damaged.
"""

INK = "#2E3440"
LIME = "#B7F068"
W = 10  # outline width: about 2.5 px in the small corner panel

MOODS = ["", "_w", "_l", "_d"]


def _svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
            '<g stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round">%s</g></svg>'
            % (INK, W, body))


def _mirror(shape):
    """The same shape on the character's other side (the face is symmetric about x 256)."""
    return '<g transform="translate(512 0) scale(-1 1)">%s</g>' % shape


def _pair(shape):
    return shape + _mirror(shape)


# ---- Shared parts ------------------------------------------------------------------------------

def shoulders(shirt, collar=""):
    return ('<path d="M60 512 C70 440 150 410 206 404 L306 404 C362 410 442 440 452 512 Z" fill="%s"/>' % shirt
            + collar)


def neck(skin):
    return '<path d="M222 350 L222 414 Q256 432 290 414 L290 350 Z" fill="%s"/>' % skin


def head(skin, rx=148, ry=142, cy=250):
    ears = _pair('<ellipse cx="112" cy="%d" rx="26" ry="32" fill="%s"/>' % (cy + 12, skin))
    return ears + '<ellipse cx="256" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (cy, rx, ry, skin)


def cheeks(color="#FF9E9E", opacity=0.55, y=312):
    return _pair('<ellipse cx="168" cy="%d" rx="26" ry="15" fill="%s" stroke="none" opacity="%.2f"/>'
                 % (y, color, opacity))


def eyes(mood, style, y=262):
    """Eyes at x 200 and 312. style: round, sleepy, sharp, small."""
    if mood == "_w":
        # Closed, smiling arcs.
        return _pair('<path d="M176 %d Q200 %d 224 %d" fill="none" stroke-width="12"/>' % (y + 6, y - 22, y + 6))
    if mood == "_d":
        # Squeezed shut: > <
        return ('<path d="M180 %d L220 %d L180 %d" fill="none" stroke-width="12"/>' % (y - 18, y, y + 18)
                + '<path d="M332 %d L292 %d L332 %d" fill="none" stroke-width="12"/>' % (y - 18, y, y + 18))
    look = 10 if mood == "_l" else 0  # the losing face looks down
    if style == "sleepy" and mood == "":
        return _pair('<path d="M178 %d Q200 %d 222 %d Z" fill="%s"/>' % (y, y + 26, y, INK)
                     + '<path d="M174 %d L226 %d" stroke-width="9"/>' % (y, y))
    if style == "sharp":
        lid = '<path d="M176 %d Q204 %d 228 %d" fill="none" stroke-width="11"/>' % (y - 8 + look, y - 22 + look, y - 12 + look)
        return _pair('<ellipse cx="204" cy="%d" rx="15" ry="19" fill="%s" stroke="none"/>' % (y + look, INK)
                     + '<circle cx="209" cy="%d" r="5" fill="#FFFFFF" stroke="none"/>' % (y - 6 + look) + lid)
    if style == "small":
        return _pair('<circle cx="202" cy="%d" r="11" fill="%s" stroke="none"/>' % (y + look, INK))
    return _pair('<ellipse cx="200" cy="%d" rx="17" ry="22" fill="%s" stroke="none"/>' % (y + look, INK)
                 + '<circle cx="206" cy="%d" r="6" fill="#FFFFFF" stroke="none"/>' % (y - 7 + look))


def brows(mood, y=212, thick=10, color=INK):
    if mood == "_l":
        d = "M172 %d Q196 %d 226 %d" % (y + 8, y + 4, y - 10)  # inner ends up: sad
    elif mood == "_d":
        d = "M170 %d Q198 %d 226 %d" % (y - 14, y - 22, y - 6)  # raised: shock
    elif mood == "_w":
        d = "M172 %d Q198 %d 226 %d" % (y - 6, y - 20, y - 6)
    else:
        d = "M172 %d Q198 %d 226 %d" % (y, y - 10, y)
    return _pair('<path d="%s" fill="none" stroke="%s" stroke-width="%d"/>' % (d, color, thick))


def mouth(mood, y=332, style="smile"):
    if mood == "_w":
        return ('<path d="M206 %d Q256 %d 306 %d Q256 %d 206 %d Z" fill="#B23A48"/>' % (y - 14, y + 56, y - 14, y - 6, y - 14)
                + '<path d="M232 %d Q256 %d 280 %d Q256 %d 232 %d Z" fill="#FF8FA0" stroke-width="6"/>'
                % (y + 20, y + 10, y + 20, y + 36, y + 20))
    if mood == "_l":
        return '<path d="M220 %d Q238 %d 256 %d Q274 %d 292 %d" fill="none" stroke-width="10"/>' % (
            y + 14, y - 6, y + 4, y - 6, y + 14)
    if mood == "_d":
        return '<path d="M222 %d Q256 %d 290 %d Q294 %d 256 %d Q218 %d 222 %d Z" fill="#B23A48"/>' % (
            y - 6, y - 24, y - 6, y + 34, y + 40, y + 34, y - 6)
    if style == "smirk":
        return '<path d="M228 %d Q262 %d 290 %d" fill="none" stroke-width="10"/>' % (y + 4, y + 18, y - 10)
    if style == "flat":
        return '<path d="M232 %d Q256 %d 280 %d" fill="none" stroke-width="10"/>' % (y, y + 10, y)
    if style == "grin":
        return ('<path d="M214 %d Q256 %d 298 %d Z" fill="#FFFFFF"/>' % (y - 8, y + 34, y - 8))
    return '<path d="M222 %d Q256 %d 290 %d" fill="none" stroke-width="10"/>' % (y, y + 26, y)


def tears(mood, y=286):
    if mood != "_l":
        return ""
    return _pair('<path d="M190 %d Q178 %d 188 %d Q200 %d 190 %d Z" fill="#8FD3FF" stroke-width="6"/>'
                 % (y, y + 30, y + 44, y + 30, y))


def soot(mood):
    """The damaged look: smudges, a plaster and a little bump."""
    if mood != "_d":
        return ""
    return ('<ellipse cx="170" cy="200" rx="30" ry="16" fill="#6B6F7A" stroke="none" opacity="0.55"/>'
            '<ellipse cx="330" cy="312" rx="26" ry="14" fill="#6B6F7A" stroke="none" opacity="0.55"/>'
            '<ellipse cx="226" cy="150" rx="22" ry="12" fill="#6B6F7A" stroke="none" opacity="0.5"/>'
            '<g transform="rotate(-25 330 200)"><rect x="296" y="186" width="70" height="26" rx="10" fill="#FFE3B3"/>'
            '<line x1="322" y1="192" x2="322" y2="206" stroke-width="5"/><line x1="340" y1="192" x2="340" y2="206" stroke-width="5"/></g>')


def win_sparks(mood):
    if mood != "_w":
        return ""
    star = ('<path d="M0 -26 L7 -7 L26 0 L7 7 L0 26 L-7 7 L-26 0 L-7 -7 Z" fill="%s" stroke-width="6"/>' % LIME)
    return ('<g transform="translate(76 120)">%s</g>' % star + '<g transform="translate(446 150) scale(0.75)">%s</g>' % star)


# ---- The five opponents ----------------------------------------------------------------------

def nb(mood):
    """The easygoing little boy: lime cap worn a bit crooked, freckles, sleepy eyes."""
    skin = "#FFD9B8"
    s = shoulders("#FFB15C", '<path d="M206 404 Q256 440 306 404" fill="none"/>')
    s += neck(skin)
    # Tufts of brown hair out of the cap.
    s += _pair('<path d="M116 214 L96 196 L128 200 L110 176 L146 192 Z" fill="#9A5B32"/>')
    s += head(skin, 150, 146, 256)
    s += ('<path d="M108 214 Q112 88 256 84 Q400 88 404 214 Q256 178 108 214 Z" fill="%s"/>' % LIME
          + '<path d="M108 214 Q256 178 404 214 Q412 236 392 240 Q256 206 120 240 Q100 236 108 214 Z" fill="#8CCB3F"/>'
          + '<circle cx="256" cy="92" r="12" fill="#8CCB3F"/>'
          + '<path d="M214 152 Q256 120 298 152" fill="none" stroke="#8CCB3F" stroke-width="14"/>')
    s += brows(mood, 224, 9, "#6E3F22")
    s += eyes(mood, "sleepy", 270)
    s += cheeks("#FF9E9E", 0.6, 318)
    s += _pair('<g fill="#C77B4A" stroke="none"><circle cx="162" cy="300" r="5"/><circle cx="176" cy="312" r="5"/>'
               '<circle cx="156" cy="318" r="5"/></g>')
    s += mouth(mood, 340, "smile")
    if mood == "":
        s += '<rect x="246" y="350" width="20" height="14" rx="3" fill="#FFFFFF" stroke-width="5"/>'
    s += tears(mood, 292) + soot(mood) + win_sparks(mood)
    return _svg(s)


def dk(mood):
    """The hasty sports kid: spiky hair, red headband, a plaster on the nose, always in a rush."""
    skin = "#F2B98A"
    s = shoulders("#E84A4A", '<path d="M206 404 L256 452 L306 404" fill="#FFFFFF"/>'
                  '<path d="M150 420 L150 512 M362 420 L362 512" stroke="#FFFFFF" stroke-width="18"/>')
    s += neck(skin)
    # Spikes behind the head.
    s += ('<path d="M104 236 L70 150 L134 168 L120 80 L190 130 L214 56 L256 118 L300 52 L326 128 L392 78 L380 166 '
          'L444 146 L408 236 Z" fill="#2B2B3A"/>')
    s += head(skin, 146, 140, 254)
    s += '<path d="M114 216 Q140 128 256 120 Q372 128 398 216 Q330 170 256 182 Q182 170 114 216 Z" fill="#2B2B3A"/>'
    s += ('<path d="M110 196 Q256 150 402 196 L398 232 Q256 188 114 232 Z" fill="#FF5A5A"/>'
          '<path d="M112 214 Q256 170 400 214" fill="none" stroke="#FFFFFF" stroke-width="8"/>'
          '<path d="M396 206 L444 182 L438 226 Z" fill="#FF5A5A"/>')
    s += brows(mood, 244, 14)
    s += eyes(mood, "round", 284)
    s += '<rect x="234" y="294" width="44" height="18" rx="6" fill="#FFFFFF" stroke-width="6"/>'
    s += cheeks("#E8765A", 0.45, 322)
    s += mouth(mood, 350, "grin")
    s += tears(mood, 306) + soot(mood) + win_sparks(mood)
    return _svg(s)


def kk(mood):
    """The diligent student: two braids, big round glasses, a sailor collar."""
    skin = "#FFE0C7"
    hair = "#5A3A2E"
    s = shoulders("#3C4F8C", '<path d="M176 408 L256 470 L336 408 Z" fill="#FFFFFF"/>'
                  '<path d="M236 440 L256 470 L276 440 L290 480 L256 466 L222 480 Z" fill="#FF5A6E"/>')
    s += neck(skin)
    # Braids.
    s += _pair('<path d="M110 250 Q86 330 100 420" fill="none" stroke="%s" stroke-width="42"/>' % hair
               + '<path d="M110 250 Q86 330 100 420" fill="none" stroke="%s" stroke-width="4" opacity="0.4"/>' % "#FFFFFF"
               + '<circle cx="100" cy="430" r="16" fill="%s"/>' % LIME)
    s += '<path d="M104 270 Q96 100 256 96 Q416 100 408 270 Z" fill="%s"/>' % hair
    s += head(skin, 142, 140, 258)
    s += ('<path d="M116 240 Q120 120 256 116 Q392 120 396 240 Q376 190 330 176 Q300 210 250 212 Q270 190 268 168 '
          'Q200 200 116 240 Z" fill="%s"/>' % hair)
    s += '<path d="M318 142 L352 128 L350 162 Z" fill="%s"/>' % LIME
    s += brows(mood, 222, 8, hair)
    s += eyes(mood, "round", 270)
    # Glasses over the eyes.
    s += _pair('<circle cx="200" cy="270" r="42" fill="#FFFFFF" fill-opacity="0.25" stroke="#4A7BD0" stroke-width="10"/>')
    s += '<path d="M242 266 Q256 256 270 266" fill="none" stroke="#4A7BD0" stroke-width="9"/>'
    s += cheeks("#FF9EB5", 0.55, 326)
    s += mouth(mood, 346, "smile")
    s += tears(mood, 318) + soot(mood) + win_sparks(mood)
    return _svg(s)


def sc(mood):
    """The old professor: bald crown, white tufts and moustache, small spectacles, lime bow tie."""
    skin = "#F7D2B0"
    s = shoulders("#F4F6F8", '<path d="M206 404 L238 470 L256 420 L274 470 L306 404" fill="#7C8AA5"/>'
                  '<path d="M222 420 L256 436 L290 420 L290 452 L256 436 L222 452 Z" fill="%s"/>' % LIME)
    s += neck(skin)
    # White tufts on the sides, half behind the head.
    s += _pair('<g fill="#F2F2F2"><circle cx="122" cy="206" r="26"/><circle cx="104" cy="240" r="26"/>'
               '<circle cx="116" cy="276" r="22"/></g>')
    s += head(skin, 146, 146, 252)
    s += '<path d="M200 136 Q224 124 240 132" fill="none" stroke-width="7" opacity="0.6"/>'
    s += brows(mood, 226, 16, "#DADDE2")
    s += eyes(mood, "small", 268)
    s += _pair('<circle cx="200" cy="268" r="30" fill="none" stroke-width="8"/>')
    s += '<path d="M230 266 L282 266" stroke-width="7"/>'
    s += '<path d="M256 280 Q244 300 256 308" fill="none" stroke-width="7"/>'
    s += cheeks("#FF9E9E", 0.4, 306)
    s += mouth(mood, 352, "flat")
    # Moustache over the mouth.
    s += ('<path d="M256 320 Q226 306 196 322 Q178 336 196 344 Q222 338 256 330 Q290 338 316 344 Q334 336 316 322 '
          'Q286 306 256 320 Z" fill="#F2F2F2"/>')
    s += _pair('<path d="M150 302 Q160 312 172 308" fill="none" stroke-width="5" opacity="0.5"/>')
    s += tears(mood, 300) + soot(mood) + win_sparks(mood)
    return _svg(s)


def ay(mood):
    """The champion: long dark hair with straight bangs, a gold star hairpin, a cool smile."""
    skin = "#FFE6D5"
    hair = "#3B2E5A"
    s = '<path d="M96 260 Q80 430 120 512 L392 512 Q432 430 416 260 Z" fill="%s"/>' % hair
    s += shoulders("#4B3F72", '<path d="M196 404 Q256 446 316 404 L306 424 Q256 466 206 424 Z" fill="%s"/>' % LIME)
    s += neck(skin)
    s += head(skin, 140, 144, 252)
    s += ('<path d="M106 300 Q92 110 256 98 Q420 110 406 300 Q398 226 376 206 L376 226 Q330 200 256 204 '
          'Q182 200 136 226 L136 206 Q114 226 106 300 Z" fill="%s"/>' % hair)
    s += '<path d="M160 140 Q200 112 246 110" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.35"/>'
    s += ('<g transform="translate(356 150) rotate(12)"><path d="M0 -30 L9 -10 L30 -8 L14 7 L19 28 L0 17 L-19 28 '
          'L-14 7 L-30 -8 L-9 -10 Z" fill="#FFD23F" stroke-width="7"/></g>')
    s += brows(mood, 226, 8, hair)
    s += eyes(mood, "sharp", 272)
    s += cheeks("#FFA3B8", 0.45, 318)
    s += mouth(mood, 346, "smirk")
    s += tears(mood, 300) + soot(mood) + win_sparks(mood)
    return _svg(s)


OPPONENTS = {"nb": nb, "dk": dk, "kk": kk, "sc": sc, "ay": ay}


def all_faces():
    """(resource name, svg) for every face picture."""
    for name, draw in OPPONENTS.items():
        for mood in MOODS:
            yield "Face/" + name + mood, draw(mood)
