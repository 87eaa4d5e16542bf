#!/usr/bin/env python3
"""check_layers.py finds an include against the layers in every spelling,
and docs/ARCHITECTURE.md shows the layers as tools/layers.txt has them.

Each case plants one include in a small tree of the project's folders and
expects the check to report it (or, for the allowed ones, not to).
"""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layers  # noqa: E402

FILES = ["fmx/Form.h", "fmx/Platform.h", "fmx/reader/Reader.h", "fmx/shapes/Shape.h",
         "fmx/styles/StyleBook.h", "fmx/stdctrls/Edit.h", "fmx/platform/QtPlatform.h",
         "titlebar/uTitleBar.h", "app/uMain.h"]

# (file, include line, reported)
CASES = [
    ("fmx/Form.cpp", '#include "fmx/styles/StyleBook.h"', True),
    ("fmx/Form.cpp", "#include <fmx/styles/StyleBook.h>", True),
    ("fmx/Form.cpp", '#include "styles/StyleBook.h"', True),
    ("fmx/Form.cpp", '#include "fmx/platform/QtPlatform.h"', True),
    ("fmx/Form.cpp", '#include "platform/QtPlatform.h"', True),
    ("fmx/styles/Look.cpp", '#include "../../titlebar/uTitleBar.h"', True),
    ("fmx/styles/Look.cpp", '#include "../stdctrls/Edit.h"', True),
    ("fmx/shapes/Pen.cpp", "#include <qpa/qplatformtheme.h>", True),
    ("fmx/reader/Image.cpp", "#include <QtGui/QImage>", True),
    ("fmx/reader/Image.cpp", "#include <QImage>", True),
    ("fmx/reader/Image.cpp", "#include <qglobal.h>", True),
    ("titlebar/Drag.cpp", "#include <fmx/platform/QtPlatform.h>", True),
    ("fmx/platform/QtCanvas.cpp", '#include "fmx/shapes/Shape.h"', True),
    ("fmx/platform/QtCanvas.cpp", '#include "../reader/Reader.h"', True),
    # Allowed: down the layers, the platform from the program, Qt in the platform.
    ("fmx/styles/Look.cpp", '#include "../Form.h"', False),
    ("fmx/styles/Look.cpp", '#include "StyleBook.h"', False),
    ("fmx/stdctrls/Box.cpp", "#include <fmx/styles/StyleBook.h>", False),
    ("app/main.cpp", '#include "fmx/platform/QtPlatform.h"', False),
    ("fmx/platform/QtCanvas.cpp", "#include <qpa/qplatformtheme.h>", False),
    ("fmx/platform/QtCanvas.cpp", '#include "../Form.h"', False),
    ("fmx/Form.cpp", "#include <queue>", False),
]


class PlantedIncludes(unittest.TestCase):
    def test_each_planted_include(self):
        for file, line, reported in CASES:
            with self.subTest(file=file, include=line), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                for name in FILES + [file]:
                    (root / name).parent.mkdir(parents=True, exist_ok=True)
                    (root / name).touch()
                (root / file).write_text(line + "\n", encoding="utf-8")
                found = list(check_layers.violations(root))
                self.assertEqual(bool(found), reported, found)


ARCHITECTURE = pathlib.Path(__file__).parent.parent / "docs" / "ARCHITECTURE.md"
TABLE_HEADER = "| library | layer | files | links (may use) |"


def page_rows():
    """(library, layer, files, may use) of each row of the page's table."""
    lines = ARCHITECTURE.read_text(encoding="utf-8").splitlines()
    start = lines.index(TABLE_HEADER) + 2  # past the header and its rule
    rows = []
    for line in lines[start:]:
        if not line.startswith("|"):
            break
        library, layer, files, uses = (cell.strip() for cell in line.strip("|").split(" | "))
        rows.append((library.strip("`"), layer, files,
                     [] if uses == "nothing" else uses.split(", ")))
    return rows


class TableOnThePage(unittest.TestCase):
    def test_the_page_shows_the_layers_of_the_table(self):
        rows = page_rows()
        table = check_layers.read_layers()
        self.assertEqual([row[:2] + row[3:] for row in rows],
                         [(library, name, uses) for name, library, _, uses in table])
        for (_, layer, files, _), (_, _, folder, _) in zip(rows, table):
            self.assertIn(f"`{folder}", files, layer)


if __name__ == "__main__":
    unittest.main()
