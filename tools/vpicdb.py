"""Opening the vPIC SQLite database for the generators."""
import os
import sqlite3
import subprocess
import sys

import packlib


def default_db_path():
    """The database that tools/fetch_vpic caches (fetching it when absent)."""
    fetch = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fetch_vpic")
    # fetch_vpic says on standard error what it lacks.
    out = subprocess.run([sys.executable, fetch], stdout=subprocess.PIPE)
    if out.returncode != 0:
        raise packlib.PackError("no vPIC database (tools/fetch_vpic could not fetch it)")
    return out.stdout.decode().strip()


def open_db(path):
    if not path:
        path = default_db_path()
    if not os.path.isfile(path):
        raise packlib.PackError("no vPIC database at the given path")
    # Read-only: the generators never change the database.
    uri = "file:%s?mode=ro" % path.replace("?", "%3F").replace("#", "%23")
    return sqlite3.connect(uri, uri=True)


def edition(db):
    """'vPIC lite YYYY-MM': the month of the database's latest record."""
    latest = ""
    for table in ("Wmi", "VinSchema", "Pattern"):
        for col in ("CreatedOn", "UpdatedOn"):
            (v,) = db.execute("SELECT max(%s) FROM %s" % (col, table)).fetchone()
            if v and v > latest:
                latest = v
    if len(latest) < 7:
        raise packlib.PackError("the database carries no record dates")
    return "vPIC lite " + latest[:7]


def clean(text):
    """A vPIC name trimmed of surrounding blanks."""
    return (text or "").strip()
