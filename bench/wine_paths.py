# How the benchmarks that run Windows programs under Wine name the files they hand them.
import os


def windows_path(path):
    # Wine's drive Z: is the root folder; a path starting with / would read as an option.
    return "Z:" + os.path.abspath(path).replace("/", "\\")
