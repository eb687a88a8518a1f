#!/usr/bin/env python3
"""The layer checker on small trees: an include across features, a model file
that reaches up, a folder in no tier and a cycle inside the model are each
refused with the include line that makes them; what the tiers allow passes."""
import unittest

from checker_tree import run_checker


def check(files, *options):
    return run_checker("check_layers.py", files, *options)


ALLOWED_TREE = {
    "game/foundation/Peer.h": '#pragma once\n#include "engine/core/Object.h"\n',
    "game/ports/IDoor.h": '#pragma once\n#include "game/foundation/Peer.h"\n',
    "game/player/Body.cpp": '#include "game/player/Body.h"\n#include "game/ports/IDoor.h"\n',
    "game/player/Body.h": '#pragma once\n#include "game/player/parts/Legs.h"\n',
    "game/player/parts/Legs.h": '#pragma once\n',
    "game/world/Door.h": '#pragma once\n#include "game/ports/IDoor.h"\n',
    "game/content/LevelReader.cpp": '#include "game/world/Door.h"\n',
    "game/scenes/Assembler.cpp": '#include "game/content/LevelReader.h"\n#include "game/player/Body.h"\n'
                                 '#include "game/world/Door.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def test_what_the_tiers_allow_passes_and_is_counted(self):
        result = check(ALLOWED_TREE, "--counts")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("game folders: 6, arrows between them: 7, floors: 5", result.stdout)
        self.assertIn("include lines from one feature into another: 0", result.stdout)

    def test_each_forbidden_include_is_named_with_its_line(self):
        cases = [
            ("a feature into another", "game/world/Door.cpp", '#include "game/world/Door.h"\n'
             '#include "game/player/Body.h"\n',
             'game/world/Door.cpp:2: #include "game/player/Body.h"  (feature world/ includes another feature: player/)'),
            ("the model into a feature", "game/ports/IPlayer.h", '#include "game/player/Body.h"\n',
             'game/ports/IPlayer.h:1: #include "game/player/Body.h"  (model ports/ includes the feature tier: player/)'),
            ("a feature into content", "game/player/Spawn.cpp", '#include "game/content/LevelReader.h"\n',
             'game/player/Spawn.cpp:1: #include "game/content/LevelReader.h"  (feature player/ includes the content tier'),
            ("a folder in no tier", "game/misc/Thing.h", '#pragma once\n',
             "game/misc/ belongs to no tier"),
        ]
        for what, path, text, message in cases:
            with self.subTest(what):
                result = check({**ALLOWED_TREE, path: text})
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)

    def test_a_cycle_inside_the_model_names_every_step(self):
        result = check({
            **ALLOWED_TREE,
            "game/run/Core.h": '#pragma once\n#include "game/items/Item.h"\n',
            "game/items/Item.cpp": '#include "game/items/Item.h"\n\n#include "game/run/Core.h"\n',
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("include cycle items -> run -> items", result.stderr)
        self.assertIn('items -> run: game/items/Item.cpp:3: #include "game/run/Core.h"', result.stderr)
        self.assertIn('run -> items: game/run/Core.h:2: #include "game/items/Item.h"', result.stderr)


if __name__ == "__main__":
    unittest.main()
