#!/usr/bin/env python3
"""Writes the web build's site folder (BUILD/site) from the page (app/web/site), the game built
by Emscripten (BUILD/game) and the content packed for the page's file system.

    web_site.py --root REPO --build BUILD

The build's version is a hash of everything in it; the service worker carries it (so each
build caches apart) and build.js gives it and the download sizes to the page.
"""

import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys

# What of the content folder the game never reads in a page: the driver's solution scripts,
# the desktop's own screens and the notes for content authors.
SKIPPED_DIRS = {"solutions", "Desktop"}
SKIPPED_SUFFIXES = (".md",)

PAGE_FILES = ["index.html", "page.js", "manifest.webmanifest", "icon.svg"]
ICON_SIZES = [192, 512]


def stage_content(root, pack):
    """Copies what the page needs of the content (the font is part of it) into `pack`."""
    shutil.rmtree(pack, ignore_errors=True)
    content = os.path.join(root, "content")

    def ignore(folder, names):
        skipped = {n for n in names if n.endswith(SKIPPED_SUFFIXES)}
        if os.path.samefile(folder, content):
            skipped |= SKIPPED_DIRS & set(names)
        return skipped

    shutil.copytree(content, os.path.join(pack, "content"), ignore=ignore)


def emscripten_root():
    out = subprocess.run(["em-config", "EMSCRIPTEN_ROOT"], check=True, capture_output=True, text=True)
    return out.stdout.strip()


def pack_content(pack, site):
    # The packager's reminders are for builds that link the content in; only a failure is told.
    packed = subprocess.run(
        [sys.executable, os.path.join(emscripten_root(), "tools", "file_packager.py"),
         os.path.join(site, "doors.data"), "--preload",
         os.path.join(pack, "content") + "@/content",
         "--js-output=" + os.path.join(site, "content.js"), "--no-node"],
        cwd=pack, capture_output=True, text=True)
    if packed.returncode != 0:
        sys.exit("packing the content failed:\n" + packed.stdout + packed.stderr)


def draw_icons(root, build, site):
    """The PNG icons, drawn from icon.svg by SDL_image (the rasteriser the game itself uses)."""
    tools = os.path.join(build, "tools")
    os.makedirs(tools, exist_ok=True)
    renderer = os.path.join(tools, "svg_render_check")
    source = os.path.join(root, "scripts", "svg_render_check.c")
    if not os.path.exists(renderer) or os.path.getmtime(renderer) < os.path.getmtime(source):
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image"],
                               check=True, capture_output=True, text=True).stdout.split()
        subprocess.run(["cc", "-O1", "-o", renderer, source] + flags, check=True)
    with open(os.path.join(root, "app", "web", "site", "icon.svg")) as f:
        svg = f.read()
    for size in ICON_SIZES:
        sized = os.path.join(tools, "icon-%d.svg" % size)
        with open(sized, "w") as f:
            f.write(svg.replace('width="512" height="512"', 'width="%d" height="%d"' % (size, size), 1))
        subprocess.run([renderer, "png", os.path.join(site, "icon-%d.png" % size), sized], check=True,
                       env=dict(os.environ, SDL_VIDEODRIVER="offscreen"))


def main():
    args = argparse.ArgumentParser()
    args.add_argument("--root", required=True)
    args.add_argument("--build", required=True)
    o = args.parse_args()
    o.root, o.build = os.path.abspath(o.root), os.path.abspath(o.build)
    site = os.path.join(o.build, "site")
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)

    stage_content(o.root, os.path.join(o.build, "pack"))
    pack_content(os.path.join(o.build, "pack"), site)
    for name in ("doors.js", "doors.wasm"):
        shutil.copy(os.path.join(o.build, "game", "app", "web", name), site)
    for name in PAGE_FILES:
        shutil.copy(os.path.join(o.root, "app", "web", "site", name), site)
    draw_icons(o.root, o.build, site)

    files = sorted(os.listdir(site))
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    version = digest.hexdigest()[:16]
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in ("doors.wasm", "doors.data")}
    with open(os.path.join(site, "build.js"), "w") as f:
        f.write("self.DOORS_BUILD = %s;\n" % json.dumps({"version": version, "sizes": sizes}))
    with open(os.path.join(o.root, "app", "web", "site", "sw.js")) as f:
        worker = f.read()
    cached = ["./"] + files + ["build.js"]
    worker = worker.replace("'@VERSION@'", json.dumps(version)).replace("@FILES@", json.dumps(cached))
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(worker)
    print("web site version %s: %s" % (version, ", ".join(sorted(cached[1:] + ["sw.js"]))))


if __name__ == "__main__":
    main()
