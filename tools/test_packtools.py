#!/usr/bin/env python3
"""Tests of the pack generators and of packtool's verifier.

Small synthetic inputs (a hand-made vPIC database, short CSV files) go
through the generators; the images must come out byte-identical on a second
run, read back with the expected records, and the verifier must refuse an
image in which one field has been patched.
"""
import importlib.machinery
import os
import shutil
import sqlite3
import struct
import sys
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import packlib  # noqa: E402
from packlib import PackError  # noqa: E402


def load_tool(name):
    """Import a tool script (it has no .py suffix) as a module."""
    path = os.path.join(HERE, name)
    module = types.ModuleType(name)
    module.__file__ = path
    importlib.machinery.SourceFileLoader(name, path).exec_module(module)
    return module


packtool = load_tool("packtool")
gen_wmi = load_tool("gen_wmi_registry")
gen_vpic = load_tool("gen_vpic_patterns")
gen_ranges = load_tool("gen_bmw_ranges")
gen_equipment = load_tool("gen_bmw_equipment")

ELEMENTS = [  # vPIC id, name, lookup table
    (26, "Make", "Make"), (28, "Model", "Model"), (34, "Series", None), (38, "Trim", None),
    (110, "Series2", None), (109, "Trim2", None), (5, "Body Class", "BodyStyle"),
    (15, "Drive Type", "DriveType"), (18, "Engine Model", None), (13, "Displacement (L)", None),
    (9, "Engine Number of Cylinders", None), (24, "Fuel Type - Primary", "FuelType"),
    (71, "Engine Brake (hp) From", None), (126, "Electrification Level", "ElectrificationLevel"),
    (31, "Plant City", None), (77, "Plant State", None), (75, "Plant Country", "Country"),
    (76, "Plant Company Name", None), (64, "Transmission Style", "Transmission"),
]


def make_vpic_db(path):
    """A tiny vPIC database with the tables and quirks the generators read."""
    db = sqlite3.connect(path)
    db.executescript("""
        CREATE TABLE Element (Id INTEGER, Name TEXT, LookupTable TEXT, DataType TEXT);
        CREATE TABLE Wmi (Id INTEGER, Wmi TEXT, ManufacturerId INTEGER, MakeId INTEGER,
                          VehicleTypeId INTEGER, CountryId INTEGER, CreatedOn TEXT, UpdatedOn TEXT);
        CREATE TABLE Manufacturer (Id INTEGER, Name TEXT);
        CREATE TABLE VehicleType (Id INTEGER, Name TEXT);
        CREATE TABLE Country (Id INTEGER, Name TEXT);
        CREATE TABLE Make (Id INTEGER, Name TEXT);
        CREATE TABLE Model (Id INTEGER, Name TEXT);
        CREATE TABLE Make_Model (Id INTEGER, MakeId INTEGER, ModelId INTEGER);
        CREATE TABLE Wmi_Make (WmiId INTEGER, MakeId INTEGER);
        CREATE TABLE VinSchema (Id INTEGER, Name TEXT, CreatedOn TEXT, UpdatedOn TEXT);
        CREATE TABLE Wmi_VinSchema (Id INTEGER, WmiId INTEGER, VinSchemaId INTEGER,
                                    YearFrom INTEGER, YearTo INTEGER);
        CREATE TABLE Pattern (Id INTEGER, VinSchemaId INTEGER, Keys TEXT, ElementId INTEGER,
                              AttributeId TEXT, CreatedOn TEXT, UpdatedOn TEXT);
        CREATE TABLE BodyStyle (Id INTEGER, Name TEXT);
        CREATE TABLE DriveType (Id INTEGER, Name TEXT);
        CREATE TABLE FuelType (Id INTEGER, Name TEXT);
        CREATE TABLE ElectrificationLevel (Id INTEGER, Name TEXT);
        CREATE TABLE Transmission (Id INTEGER, Name TEXT);
    """)
    db.executemany("INSERT INTO Element VALUES (?,?,?,?)",
                   [(i, n, t, "lookup" if t else "string") for i, n, t in ELEMENTS])
    db.executemany("INSERT INTO VehicleType VALUES (?,?)",
                   [(2, "Passenger Car"), (3, "Truck "), (9, "Unused Type")])
    db.executemany("INSERT INTO Country VALUES (?,?)",
                   [(1, "JAPAN"), (6, "UNITED STATES (USA) "), (7, "NOWHERE")])
    db.executemany("INSERT INTO Manufacturer VALUES (?,?)",
                   [(10, " ACME MOTORS "), (11, "ACME MOTORS"), (12, "B\u00e9ta Works")])
    db.executemany("INSERT INTO Wmi VALUES (?,?,?,?,?,?,?,?)", [
        (1, "1AB", 10, 100, 2, 6, "2024-01-01", "2025-07-02T10:00:00Z"),
        (2, "1A9XYZ", 11, None, 3, None, "2024-01-01", None),
        (3, "JB1", 12, None, 2, 1, "2023-01-01", None),
    ])
    db.executemany("INSERT INTO Make VALUES (?,?)", [(100, "ACME"), (101, "BETA"), (102, "GAMMA")])
    db.executemany("INSERT INTO Model VALUES (?,?)", [(500, "Roadster"), (501, "Wagon")])
    db.executemany("INSERT INTO Make_Model VALUES (?,?,?)", [(1, 100, 500), (2, 101, 501)])
    db.executemany("INSERT INTO Wmi_Make VALUES (?,?)", [(1, 100), (3, 101), (2, 101), (2, 102)])
    db.executemany("INSERT INTO VinSchema VALUES (?,?,?,?)", [(7, "s7", None, None), (8, "s8", None, None)])
    db.executemany("INSERT INTO Wmi_VinSchema VALUES (?,?,?,?,?)",
                   [(1, 1, 7, 2010, None), (2, 1, 8, 2001, 2009), (3, 3, 8, 2005, 2006), (4, 2, 7, 1990, 1995)])
    db.executemany("INSERT INTO BodyStyle VALUES (?,?)", [(3, "Coupe")])
    db.executemany("INSERT INTO Country VALUES (?,?)", [(9, "MEXICO ")])
    db.executemany("INSERT INTO Pattern VALUES (?,?,?,?,?,?,?)", [
        (1, 7, "A[B-D]*", 28, "500", None, None),
        (2, 7, "A[B-D]*", 5, "3", None, None),
        (3, 7, "*****|*K", 31, "TOKYO", None, None),
        (4, 7, "*****|*K", 75, "9", None, None),
        (5, 7, "[X]", 34, "Sport", None, None),
        (6, 7, "Z", 64, "1", None, None),          # not one of the pack's elements
        (7, 8, "W", 28, "501", None, None),
        (8, 8, "W", 38, "LX", None, None),
        (9, 8, "Q*", 28, "999", None, None),       # model id vPIC does not know
    ])
    db.commit()
    db.close()


def walk_vpd(data):
    """Blocks of a VPD1 image as {key: (make, [(from, to, [(elements, assignments)])])}."""
    r = packlib.Reader(data, 7 + 48)
    r.short_string_list("names", 18)
    strings = [s.decode() for s in r.string_table("strings", 2000000)]
    count = r.u32()
    r.u32()
    index = [(r.bytes(6), r.u32()) for _ in range(count)]
    base = r.pos
    out = {}
    for key, off in index:
        rd = packlib.Reader(data, base + off)
        make = rd.varint()
        groups = []
        for _ in range(rd.varint()):
            yf, yt, n = rd.u16(), rd.u16(), rd.varint()
            patterns = []
            for _ in range(n):
                elements = []
                for _ in range(rd.u8()):
                    kind = rd.u8()
                    elements.append(("set", rd.bytes(rd.u8())) if kind == 1 else kind)
                assigned = [(rd.u8(), strings[rd.varint()]) for _ in range(rd.u8())]
                patterns.append((elements, assigned))
            groups.append((yf, yt, patterns))
        out[key] = (strings[make - 1] if make else "", groups)
    return out


class Fixture(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.db_path = os.path.join(cls.tmp.name, "vpic.db")
        make_vpic_db(cls.db_path)
        cls.db = sqlite3.connect(cls.db_path)

    @classmethod
    def tearDownClass(cls):
        cls.db.close()
        cls.tmp.cleanup()

    def write_csv(self, name, text):
        path = os.path.join(self.tmp.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path


RANGES_CSV = """# comment lines are skipped
type_code,plant,start_serial,end_serial,year,month,werk
AB12,B,000010,000020,2015,3,30
AB12,B,000021,000030,2015,4,30
AB12,A,000001,000005,,,31
ZZ99,X,Z00000,Z00001,2019,12,83
"""

EQUIPMENT_CSV = """chassis,code,name,category,security
B123456,S205,Automatic transmission,Transmission,0
B123456,S2V,Tyre pressure,Safety,1
B123457,S205,Steptronic,Transmission,1
B123458,S205,Automatic transmission,Transmission,
"""


class GeneratorsAreDeterministic(Fixture):
    def test_each_generator_gives_identical_bytes_twice(self):
        ranges = packlib.read_csv_rows(self.write_csv("r.csv", RANGES_CSV), gen_ranges.COLUMNS)
        equipment = packlib.read_csv_rows(self.write_csv("e.csv", EQUIPMENT_CSV), gen_equipment.COLUMNS)
        builds = [
            lambda: gen_wmi.build(self.db)[:2],
            lambda: gen_vpic.build(self.db)[:2],
            lambda: gen_ranges.build(ranges, "ETK test"),
            lambda: gen_equipment.build(equipment, "ETK test"),
        ]
        for build in builds:
            self.assertEqual(build(), build())

    def test_generator_runs_write_identical_files(self):
        out = os.path.join(self.tmp.name, "out")
        os.makedirs(out, exist_ok=True)
        runs = [
            (gen_wmi, ["--db", self.db_path]),
            (gen_vpic, ["--db", self.db_path]),
            (gen_ranges, ["--input", self.write_csv("r2.csv", RANGES_CSV), "--source", "ETK test"]),
            (gen_equipment, ["--input", self.write_csv("e2.csv", EQUIPMENT_CSV), "--source", "ETK test"]),
        ]
        for tool, args in runs:
            image = os.path.join(out, "image.bin")
            about = os.path.join(out, "about.h")
            files = []
            for _ in range(2):
                self.assertEqual(tool.main(args + ["--output", image, "--about", about]), 0)
                with open(image, "rb") as a, open(about, "rb") as b:
                    files.append((a.read(), b.read()))
            self.assertEqual(files[0], files[1])
            self.assertTrue(files[0][1].startswith(b"// Generated by tools/"))
            packtool.verify_image(files[0][0])

    def test_empty_csv_inputs_give_the_shipped_shapes(self):
        image, about = gen_ranges.build([], "")
        self.assertEqual(packtool.verify_image(image)["ranges"], 0)
        self.assertIn("no catalogue data", image[7:42].decode())
        self.assertIn("no catalogue data", about)
        image, about = gen_equipment.build([], "")
        self.assertEqual(packtool.verify_image(image)["chassis"], 0)
        self.assertIn("no catalogue data", image[7:61].decode())


class WmiRegistryImage(Fixture):
    def test_records_names_and_lists(self):
        image, summary, _ = gen_wmi.build(self.db)
        stats = packtool.verify_image(image)
        # Two manufacturer ids share one trimmed name; unused list names are left out.
        self.assertEqual((stats["entries"], stats["names"]), (3, 2))
        self.assertEqual((stats["vehicle types"], stats["countries"]), (2, 2))
        self.assertEqual(stats["without country"], 1)
        self.assertEqual(len(image[7:94].rstrip(b" ")), len(summary))
        self.assertTrue(summary.startswith("vPIC lite 2025-07: 3 WMIs (2 three-char, 1 small-volume)"))
        r = packlib.Reader(image, 94)
        self.assertEqual(r.short_string_list("t"), [b"Passenger Car", b"Truck"])
        self.assertEqual(r.short_string_list("c"), [b"JAPAN", b"UNITED STATES (USA)"])
        blob = r.bytes(r.u32())
        self.assertEqual(blob, b"ACME MOTORS\0B\xc3\xa9ta Works\0")
        r.u32()
        keys = [r.bytes(12) for _ in range(3)]
        # The three-character key sorts before the six-character key of the same WMI.
        self.assertEqual([k[:6] for k in keys], [b"1A9XYZ", b"1AB\0\0\0", b"JB1\0\0\0"])
        self.assertEqual(keys[0][10:12], bytes([1, 255]))   # Truck, no country


class VpicPatternImage(Fixture):
    def setUp(self):
        self.image, self.about, self.stats = gen_vpic.build(self.db)
        self.blocks = walk_vpd(self.image)

    def test_image_passes_the_verifier_with_the_counted_totals(self):
        stats = packtool.verify_image(self.image)
        self.assertEqual(stats["blocks"], 3)
        self.assertEqual(stats["year groups"], 4)
        self.assertEqual(stats["patterns"], self.stats["patterns"])
        self.assertIn("3 WMIs", self.about)

    def test_block_make_comes_from_the_wmi_then_its_single_linked_make(self):
        self.assertEqual(self.blocks[b"1AB   "][0], "ACME")    # the WMI's own make
        self.assertEqual(self.blocks[b"JB1   "][0], "BETA")    # its one linked make
        self.assertEqual(self.blocks[b"1A9XYZ"][0], "")        # two linked makes: none

    def test_year_groups_follow_the_links_with_open_ends_as_zero(self):
        groups = self.blocks[b"1AB   "][1]
        self.assertEqual([(g[0], g[1]) for g in groups], [(2010, 0), (2001, 2009)])

    def test_keys_become_elements(self):
        patterns = self.blocks[b"1AB   "][1][0][2]
        by_first = {tuple(e for e in p[0]): p[1] for p in patterns}
        # '[B-D]' is expanded, '*' and the check-digit mark '|' match anything,
        # a one-member set is stored as its literal.
        self.assertIn((ord("A"), ("set", b"BCD"), 0), by_first)
        self.assertIn((0, 0, 0, 0, 0, 0, 0, ord("K")), by_first)
        self.assertIn((ord("X"),), by_first)
        self.assertEqual(len(patterns), 3)  # the transmission-only key is left out

    def test_key_elements_and_the_check_digit_mark(self):
        cases = [
            ("*****|*K", (8, bytes(7) + b"K", True), "mark at position 9, plant at 11"),
            ("*****|**", (6, bytes(6), True), "stars after the mark are dropped"),
            ("****A*", (5, bytes(4) + b"A", False), "a star on position 9 is dropped"),
            ("A[B-D]*", (3, b"A\x01\x03BCD\x00", False), "short keys keep their stars"),
            ("", (0, b"", False), "an empty key"),
        ]
        for key, want, why in cases:
            with self.subTest(why=why):
                self.assertEqual(gen_vpic.parse_key(key), want)
        with self.assertRaises(PackError):
            gen_vpic.parse_key("**|")   # the mark stands only for position 9

    def test_a_key_past_position_8_without_the_mark_stops_the_generator(self):
        path = os.path.join(self.tmp.name, "nomark.db")
        shutil.copy(self.db_path, path)
        db = sqlite3.connect(path)
        db.execute("INSERT INTO Pattern VALUES (20, 7, '****A*B', 34, 'Odd', NULL, NULL)")
        db.commit()
        try:
            with self.assertRaises(PackError) as cm:
                gen_vpic.build(db)
            self.assertIn("without the check-digit mark", str(cm.exception))
        finally:
            db.close()

    def test_a_model_brings_its_make_and_lookups_are_resolved(self):
        patterns = self.blocks[b"1AB   "][1][0][2]
        self.assertEqual(patterns[0][1], [(0, "ACME"), (1, "Roadster"), (6, "Coupe")])
        self.assertEqual(patterns[1][1], [(14, "TOKYO"), (16, "MEXICO")])
        second = self.blocks[b"1AB   "][1][1][2]
        # The model vPIC cannot name is dropped; its make is not guessed.
        self.assertEqual([p[1] for p in second], [[(0, "BETA"), (1, "Wagon"), (3, "LX")]])


class GeneratorInputs(Fixture):
    def test_about_text_is_escaped_as_a_c_string(self):
        cases = [
            ("plain 1,234 WMIs", "plain 1,234 WMIs"),
            ('quote " and backslash \\', 'quote \\" and backslash \\\\'),
            ("B\u00e9ta", "B\\303\\251ta"),        # UTF-8 bytes as octal escapes
            ("tab\tnew\n", "tab\\011new\\012"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(packlib.c_string(text), expected)

    def test_bad_csv_rows_are_refused_with_their_row(self):
        head = "type_code,plant,start_serial,end_serial,year,month,werk\n"
        cases = [
            ("AB12,B,000020,000010,2015,3,30\n", "start serial after end serial"),
            ("AB12,B,000010,000020,2015,3,99\n", "werk '99'"),
            ("AB1,B,000010,000020,2015,3,30\n", "type code"),
            ("AB12,B,000010,000020,2015,13,30\n", "month"),
            ("AB12,B,00001,000020,2015,3,30\n", "serial"),
        ]
        for row, text in cases:
            with self.subTest(row=row):
                rows = packlib.read_csv_rows(self.write_csv("bad.csv", head + row), gen_ranges.COLUMNS)
                with self.assertRaises(PackError) as cm:
                    gen_ranges.build(rows, "ETK test")
                self.assertIn(text, str(cm.exception))
                self.assertIn("row 1", str(cm.exception))

    def test_rows_without_a_source_are_refused(self):
        rows = packlib.read_csv_rows(self.write_csv("r3.csv", RANGES_CSV), gen_ranges.COLUMNS)
        with self.assertRaises(PackError):
            gen_ranges.build(rows, "")

    def test_a_wrong_header_is_refused(self):
        with self.assertRaises(PackError):
            packlib.read_csv_rows(self.write_csv("h.csv", "chassis,code\n"), gen_equipment.COLUMNS)


def patched(data, offset, new):
    out = bytearray(data)
    out[offset:offset + len(new)] = new
    return bytes(out)


class VerifierCatchesCorruption(Fixture):
    """Each case patches one field of a valid image; the verifier must refuse it."""

    def assertRefused(self, data, text):
        with self.assertRaises(PackError) as cm:
            packtool.verify_image(data)
        self.assertIn(text, str(cm.exception))

    def test_wmi_registry(self):
        image = gen_wmi.build(self.db)[0]
        packtool.verify_image(image)
        r = packlib.Reader(image, 94)
        r.short_string_list("t")
        r.short_string_list("c")
        blob_at = r.pos
        index = blob_at + 4 + r.u32() + 4
        cases = [
            (patched(image, blob_at, struct.pack("<I", 0xFFFFFFFF)), "runs past the end"),  # 64-bit sum
            (patched(image, index, b"JB1\0\0\0"), "is not above"),                          # key order
            (patched(image, index + 6, struct.pack("<I", 3)), "not the start of a name"),
            (patched(image, index + 10, b"\x05"), "vehicle type"),
            (patched(image, index + 11, b"\x07"), "country"),
            (patched(image, 5, struct.pack("<H", 86)), "description length"),
            (image + b"\0", "does not end at the image's end"),
        ]
        for data, text in cases:
            with self.subTest(text=text):
                self.assertRefused(data, text)

    def test_vpic_patterns(self):
        image = gen_vpic.build(self.db)[0]
        packtool.verify_image(image)
        r = packlib.Reader(image, 56)
        for _ in range(18):
            r.pos += 1 + image[r.pos]
        count_at = r.pos
        strings = r.u32()
        r.pos = count_at + 8 + 4 * strings + r.u32()
        wmi_at = r.pos
        index = wmi_at + 8
        data_at = index + 10 * 3
        cases = [
            (patched(image, count_at + 4, struct.pack("<I", 0xFFFFFFF0)), "runs past the end"),
            (patched(image, wmi_at + 4, struct.pack("<I", 99)), "TotalPatterns"),
            (patched(image, index + 10 + 6, struct.pack("<I", 1)), "not right after"),
            (patched(image, index, b"JB1   "), "is not above"),
            (patched(image, data_at, bytes([strings + 1])), "MakeId"),
            (patched(image, image.index(bytes([8]) + bytes(7) + b"K") + 6, b"Z"), "without the mark"),
            (image[:-1], "past the end"),
        ]
        for data, text in cases:
            with self.subTest(text=text):
                self.assertRefused(data, text)

    def test_bmw_ranges(self):
        rows = packlib.read_csv_rows(self.write_csv("r.csv", RANGES_CSV), gen_ranges.COLUMNS)
        image = gen_ranges.build(rows, "ETK test")[0]
        self.assertEqual(packtool.verify_image(image)["ranges"], 4)
        w = 43 + 19 * 3
        cases = [
            (patched(image, w + 4, struct.pack("<I", 5)), "TotalRanges"),
            (patched(image, w + 8 + 12 + 4, struct.pack("<I", 3)), "not right after"),
            (patched(image, w + 8 + 8, struct.pack("<I", 1)), "not right after"),  # RangeCount
            (patched(image, 42, b"\x12"), "werk list"),
            (patched(image, w + 8 + 24, b"\x08"), "unknown flag bits"),
            (patched(image, w + 8 + 24, b"\x02"), "first entry has no start"),
        ]
        for data, text in cases:
            with self.subTest(text=text):
                self.assertRefused(data, text)

    def test_bmw_equipment(self):
        rows = packlib.read_csv_rows(self.write_csv("e.csv", EQUIPMENT_CSV), gen_equipment.COLUMNS)
        image = gen_equipment.build(rows, "ETK test")[0]
        stats = packtool.verify_image(image)
        self.assertEqual((stats["chassis"], stats["codes"], stats["options"]), (3, 2, 4))
        r = packlib.Reader(image, 61)
        for _ in range(r.varint()):
            r.pos += 4
            r.varint()
            r.pos += 1
            r.varint()
        r.string_table("strings", 100000)
        chassis_at = r.pos + 4
        cases = [
            (patched(image, chassis_at - 4, struct.pack("<I", 4)), "past the end"),
            (patched(image, chassis_at + 7, struct.pack("<I", 1)), "not right after"),
            (patched(image, len(image) - 1, b"\x08"), "code index"),
            (patched(image, 61, b"\x80\x80\x80\x80\x80"), "CodeCount"),
        ]
        for data, text in cases:
            with self.subTest(text=text):
                self.assertRefused(data, text)


if __name__ == "__main__":
    unittest.main()
