"""The particle effects the scenes share, one template each (assets/templates/<Name>.json): a
scene object starts from the template that leaves it the fewest fields to set and sets only
those (art_scene.use_templates). The geometry files build their effects from these.
Usage: python3 tools/art/art_particles.py (art_scene.write runs it before every scene).
"""

# The burst of stars that cheers a placed part (and, bigger, a finished station).
STARS = {"image": "UI/star_particle", "shape": "circle", "shapeSize": (0.6, 0), "burst": 30, "rate": 0,
         "duration": 0.2, "lifetime": 0.9, "speed": 4, "gravity": 3, "startSize": 0.45, "endSize": 0.1,
         "order": 70}
# The small burst of stars around a wheel as its new rim goes on.
RIM_STARS = {"image": "UI/star_particle", "shape": "circle", "shapeSize": (0.45, 0), "burst": 16, "rate": 0,
             "duration": 0.2, "lifetime": 0.7, "speed": 2.6, "gravity": 2, "startSize": 0.35,
             "endSize": 0.08, "order": 75}
# Confetti falling over the whole showcase stage, without end, playing from the start.
CONFETTI = {"image": "Final/confetti1", "shape": "box", "shapeSize": (15.0, 0.2), "direction": -90,
            "spread": 40, "rate": 5, "burst": 6, "duration": 2, "looping": True, "lifetime": 5,
            "lifetimeRandom": 0.2, "speed": 1.4, "speedRandom": 0.4, "gravity": 0.25, "startSize": 0.32,
            "endSize": 0.28, "endColor": (1, 1, 1, 0.7), "order": 60, "playOnAwake": True}
# One burst of confetti shot up from a corner of the showcase as it opens.
POPPER = {"image": "Final/confetti1", "shape": "point", "spread": 30, "direction": 62, "rate": 0,
          "burst": 45, "duration": 0.2, "lifetime": 2.4, "lifetimeRandom": 0.3, "speed": 7,
          "speedRandom": 0.35, "gravity": 4, "startSize": 0.34, "endSize": 0.3, "endColor": (1, 1, 1, 0),
          "order": 62, "playOnAwake": True}
# The paint machine's spray of colour from its nozzle (straight up; each nozzle turns it).
SPRAY = {"image": "Paint/spray", "shape": "point", "spread": 14, "direction": 90, "rate": 14, "burst": 2,
         "looping": True, "duration": 1, "lifetime": 1.0, "lifetimeRandom": 0.25, "speed": 4.2,
         "speedRandom": 0.3, "gravity": 0.6, "startSize": 0.3, "endSize": 1.2, "endColor": (1, 1, 1, 0),
         "order": 60}

TEMPLATES = {"Stars": STARS, "RimStars": RIM_STARS, "Confetti": CONFETTI, "ConfettiPopper": POPPER, "PaintSpray": SPRAY}


def write_templates():
    """Writes every particle template: one object with its one Particles component."""
    import art_scene

    for name, settings in TEMPLATES.items():
        art_scene.write_template(name, {"name": name, "components": [art_scene.particles(settings)]})


if __name__ == "__main__":
    write_templates()
