#!/usr/bin/env python3
"""The thread checker on small trees: each way of starting a thread in code
the browser compiles is named with its file and line; the worker pool, the
native-only executables, comments, strings and std::this_thread pass."""
import unittest

from checker_tree import run_checker


def check(files):
    return run_checker("check_threads.py", files)


class CheckThreadsTest(unittest.TestCase):
    def test_each_way_of_starting_a_thread_is_named_with_its_line(self):
        cases = {
            "game/world/Bake.cpp": ("#include <thread>\nvoid Bake() {\n    std::thread t([] {});\n}\n",
                                    "game/world/Bake.cpp:3: std::thread"),
            "app/render/Upload.h": ("#pragma once\nstruct Upload {\n    std::jthread worker;\n};\n",
                                    "app/render/Upload.h:3: std::jthread"),
            "engine/nav/Tiles.cpp": ("auto f = std::async(std::launch::async, Build);\n",
                                     "engine/nav/Tiles.cpp:1: std::async"),
            "app/web/Page.cpp": ("void Go() { pthread_create(&t, nullptr, Run, nullptr); }\n",
                                 "app/web/Page.cpp:1: pthread_create"),
        }
        for path, (text, named) in cases.items():
            with self.subTest(path=path):
                result = check({path: text})
                self.assertEqual(result.returncode, 1)
                self.assertIn(named, result.stderr)

    def test_the_pool_native_executables_and_mere_mentions_pass(self):
        result = check({
            "engine/core/Workers.cpp": "std::vector<std::thread> pool;\n",
            "app/headless/Record.cpp": "std::thread writer(Write);\n",
            "app/desktop/main.cpp": "std::thread frames(Loop);\n",
            "game/world/Light.cpp": ("// not a std::thread of its own\n/* nor std::async\n here */\n"
                                     'const char* k = "std::thread";\n'
                                     "int n = std::thread::hardware_concurrency();\n"
                                     "void Wait() { std::this_thread::yield(); }\n"),
        })
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
