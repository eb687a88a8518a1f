#!/usr/bin/env python3
"""The layer checker on small trees: a cycle is refused with its folders and
the include lines that close it; includes that only point down pass."""
import unittest

from checker_tree import run_checker


def check(files):
    return run_checker("check_layers.py", files)


class CheckLayersTest(unittest.TestCase):
    def test_a_cycle_through_a_source_file_names_every_step(self):
        result = check({
            "game/low/Low.h": '#pragma once\n#include "game/high/High.h"\n',
            "game/high/High.h": '#pragma once\n#include "engine/core/Component.h"\n',
            "game/high/High.cpp": '#include "game/high/High.h"\n\n#include "game/mid/Mid.h"\n',
            "game/mid/Mid.cpp": '#include "game/low/Low.h"\n',
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("include cycle high -> mid -> low -> high", result.stderr)
        self.assertIn('game/high/High.cpp:3: #include "game/mid/Mid.h"', result.stderr)
        self.assertIn('game/low/Low.h:2: #include "game/high/High.h"', result.stderr)

    def test_includes_that_point_down_or_stay_in_a_folder_pass(self):
        result = check({
            "game/GameLibrary.cpp": '#include "game/top/Top.h"\n',
            "game/top/Top.h": '#include "game/top/sub/Part.h"\n#include "game/base/Base.h"\n',
            "game/top/sub/Part.h": '#include "game/base/Base.h"\n',
            "game/base/Base.h": '#include "engine/core/Component.h"\n',
        })
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
