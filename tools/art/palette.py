"""The colours of the game. Every picture takes its colours from here."""

# The six piece colours in the game's colour order (1 blue ... 6 yellow):
# light, base, dark, outline.
COLOURS = {
    "blue":   ("#9AD8FF", "#2E8BFF", "#1B57CC", "#123A8C"),
    "green":  ("#B4F27E", "#3DC24B", "#1F8C33", "#125A20"),
    "orange": ("#FFD38C", "#FF8B1C", "#E25C0B", "#913805"),
    "purple": ("#E6B8FF", "#A550F2", "#7026C4", "#46148A"),
    "red":    ("#FFA0AC", "#F2334C", "#C21A36", "#7C0C21"),
    "yellow": ("#FFF7A6", "#FFD51F", "#F2A900", "#9C6400"),
}
ORDER = ["blue", "green", "orange", "purple", "red", "yellow"]
CAPITAL = {c: c.capitalize() for c in ORDER}
# A colourless look for the generic pieces (target icons, flying pieces).
NEUTRAL = ("#FFFFFF", "#EDE7F4", "#BDB3CC", "#6C6180")

# Cookie dough and chocolate.
DOUGH = ("#FBD596", "#E9A95C", "#C07A38", "#6B3A1E")
CHOCOLATE = ("#A8683E", "#7A4426", "#56291A", "#2E140A")
OUTLINE = "#5A2E16"
SHADOW = "#3B1A0A"
WHITE = "#FFFFFF"
CREAM = "#FFF6E6"
GOLD = ("#FFF1A8", "#FFC933", "#E89A0C", "#8A5200")
