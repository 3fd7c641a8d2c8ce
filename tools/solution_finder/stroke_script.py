#!/usr/bin/env python3
"""Writes a drawing level's solution: one stroke per location through board points.

usage: stroke_script.py OUT START_FRAME x0,y0 x1,y1 ... [-- LOCATION START_FRAME points...]
Board points are metres in the location's plane seen from the level camera 16 m away (60 deg,
414 x 896); the pointer moves a fixed 0.12 m a frame along the polyline.
"""
import json, math, sys

PX_PER_M = 448 / (16 * math.tan(math.radians(30)))

def pixel(x, y):
    return [round(207 + x * PX_PER_M, 3), round(448 + y * PX_PER_M, 3)]

def stroke_frames(start, points, speed=0.12):
    frames = [{"frame": start, "events": [{"pointer": "down", "x": pixel(*points[0])[0], "y": pixel(*points[0])[1]}]}]
    frame = start
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        n = max(1, math.ceil(math.hypot(bx - ax, by - ay) / speed))
        for i in range(1, n + 1):
            frame += 1
            x, y = pixel(ax + (bx - ax) * i / n, ay + (by - ay) * i / n)
            frames.append({"frame": frame, "events": [{"pointer": "move", "x": x, "y": y}]})
    frame += 1
    x, y = pixel(*points[-1])
    frames.append({"frame": frame, "events": [{"pointer": "up", "x": x, "y": y}]})
    return frames, frame

def main(argv):
    out = argv[0]
    sections = []
    rest = argv[1:]
    location = 0
    while rest:
        if "--" in rest:
            i = rest.index("--")
            part, rest = rest[:i], rest[i + 1:]
        else:
            part, rest = rest, []
        if part and part[0].startswith("L"):
            location = int(part[0][1:]); part = part[1:]
        start = int(part[0])
        points = [tuple(float(v) for v in p.split(",")) for p in part[1:]]
        sections.append((location, start, points))
        location += 1
    lines = [json.dumps({"format": 1, "seed": 1, "frameTime": 1 / 60, "screen": [414, 896], "framesFrom": "location"}, separators=(",", ":"))]
    for location, start, points in sections:
        lines.append(json.dumps({"location": location}, separators=(",", ":")))
        frames, _ = stroke_frames(start, points)
        lines += [json.dumps(f, separators=(",", ":")) for f in frames]
    open(out, "w").write("\n".join(lines) + "\n")

if __name__ == "__main__":
    main(sys.argv[1:])
