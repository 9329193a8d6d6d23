#!/usr/bin/env python3
"""Checks the suite's layering: every #include "..." of a folder's code names a file of the
same folder or of a folder (or a single header) that its floor allows. Prints each include
that climbs and exits 1 when there is one. The test command runs it (the test IncludeFloors).

    python3 tools/include_floors.py [ROOT]
"""
import os
import re
import sys

# What each folder's code may include besides its own files: folders of the suite, or single
# headers. A folder may also include whatever the folders it names may, and nothing else.
ANYTHING = None
FLOORS = {
    'real': [],
    'complex': ['real'],
    'engine': ['complex', 'real'],
    'shell': ['engine', 'complex', 'resources/shell_resources.h'],
    'calc': ['complex', 'engine'],
    'matrix': ['complex', 'shell', 'engine', 'resources/matrix_resources.h'],
    'calculator': ['calc', 'shell', 'engine', 'complex', 'resources/calculator_resources.h'],
    # Setup: the shell's font, window, DPI and text helpers, the product's name and maker, and
    # the engine's scaler for the banner.
    'setup': ['engine', 'shell/fonts.h', 'shell/window_placement.h', 'shell/text_case.h',
              'shell/status_text.h', 'shell/program_dir.h', 'shell/product.h',
              'shell/maker_details.h', 'shell/window_record.h', 'shell/dpi_scale.h',
              'shell/window_support.h',
              'resources/setup_resources.h'],
    'resources': [],
    'tools': ANYTHING,
    'tests': ANYTHING,
    'bench': ANYTHING,
}

SOURCE_ENDINGS = ('.h', '.cpp', '.c', '.rc', '.h.in', '.rc.in')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
NOT_SOURCES = {'build', 'docs', 'cmake'}


def reach(folder, seen=None):
    """The folders and headers that folder's code may include."""
    seen = set() if seen is None else seen
    for entry in FLOORS[folder]:
        if entry not in seen:
            seen.add(entry)
            if entry in FLOORS and FLOORS[entry] is not ANYTHING:
                reach(entry, seen)
    return seen


def target(root, including, name):
    """The included file as a path from the root: beside the including file if it is there,
    else from the root (the include path of every target)."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.exists(os.path.join(root, beside)):
        return beside.replace(os.sep, '/')
    return os.path.normpath(name).replace(os.sep, '/')


def sources(root):
    for top in sorted(os.listdir(root)):
        if top.startswith('.') or top in NOT_SOURCES or not os.path.isdir(os.path.join(root, top)):
            continue
        for directory, subdirectories, files in os.walk(os.path.join(root, top)):
            subdirectories.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    yield top, os.path.relpath(os.path.join(directory, name), root)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), '..'))
    climbs = []
    for top, path in sources(root):
        path = path.replace(os.sep, '/')
        if top not in FLOORS:
            climbs.append('%s: the folder %s has no floor in tools/include_floors.py' % (path, top))
            continue
        if FLOORS[top] is ANYTHING:
            continue
        allowed = reach(top)
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, start=1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                included = target(root, path, m.group(1))
                folder = included.split('/')[0]
                if folder == top or folder in allowed or included in allowed:
                    continue
                climbs.append('%s:%d: includes "%s": %s may include %s' %
                              (path, number, included, top,
                               ', '.join(sorted(allowed)) or 'nothing of the suite'))
    for line in climbs:
        print(line)
    if climbs:
        print('%d include(s) above their floor' % len(climbs))
        return 1
    print('every include within its floor')
    return 0


if __name__ == '__main__':
    sys.exit(main())
