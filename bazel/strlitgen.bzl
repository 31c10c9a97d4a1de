"""Bazel rules for strlitgen: text files embedded in C and C++ as string literals.

    load("@strlitgen//bazel:strlitgen.bzl", "strlitgen_check_test", "strlitgen_embed")

    strlitgen_embed(
        name = "shaders",
        srcs = ["shaders/sky.frag"],
    )

    cc_binary(
        name = "app",
        srcs = ["main.cpp"],
        deps = [":shaders"],
    )

    strlitgen_check_test(
        name = "shaders_check",
        embed = ":shaders",
    )

and main.cpp holds the shader's text in

    static const char sky_frag[] =
    #include "shaders/sky.frag.inc"
    ;

Each file is converted by one action of its own, into <name>.inc, where <name>
is the file's path relative to the calling package, as strlitgen_generate()
names it in CMake; a file from another package keeps its file name alone.
With array = True, each output holds its text as an array of strings within
MSVC's limits, as strlitgen_generate(... ARRAY) gives it:

    static const char* big_cl[] = {
    #include "kernels/big.cl.inc"
    };

Written for Bazel 4 and later: the rule uses only CcInfo, cc_common and
attributes that those releases share, and loads nothing.
"""

StrlitgenInfo = provider(
    doc = "The files a strlitgen_embed target converted, and what they became.",
    fields = {
        "srcs": "the converted files, in order",
        "names": "each file's name, as it is included, without .inc",
        "array": "whether the outputs hold the array form",
    },
)

def _package_path(ctx):
    # The calling package's path below its output root, as a file's path is
    # given: external/<repository>/<package> for a package of another
    # repository.
    parts = [part for part in [ctx.label.workspace_root, ctx.label.package] if part]
    return "/".join(parts)

def _output_name(src, package_path):
    path = src.path
    if src.root.path:
        path = path[len(src.root.path) + 1:]
    if not package_path:
        return path
    if path.startswith(package_path + "/"):
        return path[len(package_path) + 1:]
    return src.basename

def _measure_limits(ctx):
    # MSVC refuses such a text, so with it as the compiler the measure stops
    # the build; elsewhere it warns unless the target asks it to stop.
    toolchain = ctx.attr._cc_toolchain[cc_common.CcToolchainInfo]
    kind = "warning"
    if ctx.attr.msvc_limits == "error" or toolchain.compiler == "msvc-cl":
        kind = "error"
    listed = ctx.actions.declare_file(ctx.label.name + ".msvc_limits.txt")
    ctx.actions.write(
        output = listed,
        content = "".join(["%s %s\n" % (kind, src.path) for src in ctx.files.srcs]),
    )
    stamp = ctx.actions.declare_file(ctx.label.name + ".msvc_limits.stamp")
    ctx.actions.run(
        executable = ctx.executable._strlitgen_build,
        arguments = ["limits", listed.path, stamp.path],
        inputs = ctx.files.srcs + [listed],
        outputs = [stamp],
        mnemonic = "StrlitgenLimits",
        progress_message = "strlitgen: measuring the texts of %s against MSVC's limits" % ctx.label,
    )
    return stamp

def _strlitgen_embed_impl(ctx):
    package_path = _package_path(ctx)
    outputs = []
    names = []
    owners = {}
    for src in ctx.files.srcs:
        name = _output_name(src, package_path)
        if name in owners:
            fail("%s and %s would both be converted to %s.inc; give one of them a target of its own" %
                 (owners[name].short_path, src.short_path, name))
        owners[name] = src
        output = ctx.actions.declare_file(name + ".inc")

        # The array form is cut from the one-string form, which stays beside it.
        string = ctx.actions.declare_file(name + ".inc.string") if ctx.attr.array else output
        ctx.actions.run(
            executable = ctx.executable._strlitgen,
            arguments = [src.path, string.path],
            inputs = [src],
            outputs = [string],
            mnemonic = "Strlitgen",
            progress_message = "strlitgen %s" % name,
        )
        if ctx.attr.array:
            ctx.actions.run(
                executable = ctx.executable._strlitgen_build,
                arguments = ["pieces", string.path, output.path],
                inputs = [string],
                outputs = [output],
                mnemonic = "StrlitgenPieces",
                progress_message = "strlitgen %s as strings within MSVC's limits" % name,
            )
        outputs.append(output)
        names.append(name)

    # The texts measured against MSVC's limits, as strlitgen_generate()
    # measures them; the array form is within them by its making. The stamp
    # is a header of the target, so the measure runs before a source that
    # includes a text compiles, and a validation output, so building the
    # target alone measures too.
    stamps = []
    if not ctx.attr.array:
        stamps.append(_measure_limits(ctx))

    # The outputs are included by their names, below the package in the
    # output tree.
    include_dir = ctx.bin_dir.path
    if package_path:
        include_dir += "/" + package_path
    return [
        # The files themselves are no runfiles: a program that embeds them
        # ships without their sources. Only the check test reads them, from
        # this output group.
        DefaultInfo(files = depset(outputs)),
        OutputGroupInfo(
            strlitgen_sources = depset(ctx.files.srcs),
            _validation = depset(stamps),
        ),
        CcInfo(compilation_context = cc_common.create_compilation_context(
            headers = depset(outputs + stamps),
            quote_includes = depset([include_dir]),
        )),
        StrlitgenInfo(srcs = ctx.files.srcs, names = names, array = ctx.attr.array),
    ]

strlitgen_embed = rule(
    implementation = _strlitgen_embed_impl,
    doc = "Converts each file with strlitgen into <name>.inc, for a cc_* rule's deps.",
    attrs = {
        "srcs": attr.label_list(
            allow_files = True,
            mandatory = True,
            doc = "The text files to embed.",
        ),
        "array": attr.bool(
            doc = "Each text as an array of strings, each within MSVC's limits, whose " +
                  "concatenation is the text.",
        ),
        "msvc_limits": attr.string(
            values = ["warning", "error"],
            default = "warning",
            doc = "What a text over MSVC's limits on a string gives, without array: " +
                  "a warning, or an error that stops the build, as it always does when " +
                  "the target's compiler is MSVC.",
        ),
        "_cc_toolchain": attr.label(
            default = Label("@bazel_tools//tools/cpp:current_cc_toolchain"),
        ),
        "_strlitgen": attr.label(
            default = Label("//:strlitgen"),
            executable = True,
            cfg = "exec",
        ),
        "_strlitgen_build": attr.label(
            default = Label("//:strlitgen-build"),
            executable = True,
            cfg = "exec",
        ),
    },
)

def _c_string(text):
    # Each byte as a hexadecimal escape, which no compiler reads as anything
    # else: not as a quote, a trigraph or a character to transcode.
    digits = "0123456789abcdef"
    escaped = []
    for byte in text.elems():
        code = _BYTE_CODES.get(byte)
        if code == None:
            fail("strlitgen_check_test: the path %r has a byte other than printable ASCII, " % text +
                 "which the check program cannot name")
        escaped.append("\\x" + digits[code // 16] + digits[code % 16])
    return '"' + "".join(escaped) + '"'

# Starlark has no ord(): the codes of the bytes a path may hold.
_PRINTABLE = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
_BYTE_CODES = {_PRINTABLE[i]: 32 + i for i in range(len(_PRINTABLE))}

def _strlitgen_check_main_impl(ctx):
    info = ctx.attr.embed[StrlitgenInfo]
    texts = []
    entries = []
    joins = []
    for index in range(len(info.srcs)):
        src = info.srcs[index]
        name = info.names[index]

        # The test runs in its runfiles, where each file lies at its short
        # path; those of other repositories start with "../".
        path = _c_string(src.short_path)
        if info.array:
            texts.append("static const char* const text_%d[] = {\n#include \"%s.inc\"\n};\n" %
                         (index, name))
            entries.append("    {%s, NULL, 0},\n" % path)
            joins.append(("  files[{i}].text = joined[{i}] = strlitgen_join(text_{i}, " +
                          "sizeof text_{i} / sizeof text_{i}[0], &files[{i}].size);\n").format(i = index))
        else:
            texts.append("static const char text_%d[] =\n#include \"%s.inc\"\n;\n" % (index, name))
            entries.append("  {%s, text_%d, sizeof text_%d - 1},\n" % (path, index, index))
    if info.array:
        # The strings of each array joined, as the runtime that takes them does.
        main = """#include <stdlib.h>

%s
int main(void) {
  struct strlitgen_embedded files[] = {
%s  };
  char* joined[%d];
  size_t i;
  int status = 1;
%s  for (i = 0; i < %d && joined[i] != NULL; ++i) {
  }
  if (i == %d) status = strlitgen_check_files(files, %d, stdout);
  for (i = 0; i < %d; ++i) free(joined[i]);
  return status;
}
""" % ("".join(texts), "".join(entries), len(entries), "".join(joins), len(entries), len(entries),
       len(entries), len(entries))
    else:
        main = """
%s
static const struct strlitgen_embedded files[] = {
%s};

int main(void) {
  return strlitgen_check_files(files, sizeof files / sizeof files[0], stdout);
}
""" % ("".join(texts), "".join(entries))
    ctx.actions.write(
        output = ctx.outputs.out,
        content = """/* Made by strlitgen_check_test for %s. */
#include "strlitgen_check.h"
%s""" % (ctx.attr.embed.label, main),
    )

_strlitgen_check_main = rule(
    implementation = _strlitgen_check_main_impl,
    attrs = {
        "embed": attr.label(mandatory = True, providers = [StrlitgenInfo]),
        "out": attr.output(mandatory = True),
    },
)

def _table_name(name, base):
    # The name a kernel's #include gives the file: below `base`.
    if not base:
        return name
    if not name.startswith(base + "/"):
        fail("strlitgen_table: %s is not below base %s, so it has no include name" % (name, base))
    return name[len(base) + 1:]

def _strlitgen_table_sources_impl(ctx):
    info = ctx.attr.embed[StrlitgenInfo]
    if info.array:
        fail("strlitgen_table: %s gives each text as an array (array = True), and the table " %
             ctx.attr.embed.label + "takes each as one string; make the table from a " +
             "strlitgen_embed without array")
    table = ctx.attr.table
    texts = []
    names = []
    pointers = []
    lengths = []
    for index in range(len(info.names)):
        name = info.names[index]
        texts.append("static const char text_%d[] =\n#include \"%s.inc\"\n;\n" % (index, name))
        names.append("  %s,\n" % _c_string(_table_name(name, ctx.attr.base)))
        pointers.append("  text_%d,\n" % index)
        lengths.append("  sizeof text_%d - 1,\n" % index)
    substitutions = {
        "@MADE_FOR@": "strlitgen_table for %s" % ctx.attr.embed.label,
        "@TABLE@": table,
        "@GUARD@": table.upper() + "_STRLITGEN_TABLE_H",
        "@COUNT@": str(len(info.names)),
        "@TEXTS@": "".join(texts),
        "@NAMES@": "".join(names),
        "@POINTERS@": "".join(pointers),
        "@LENGTHS@": "".join(lengths),
    }
    ctx.actions.expand_template(template = ctx.file._header, output = ctx.outputs.header,
                                substitutions = substitutions)
    ctx.actions.expand_template(template = ctx.file._source, output = ctx.outputs.source,
                                substitutions = substitutions)

_strlitgen_table_sources = rule(
    implementation = _strlitgen_table_sources_impl,
    attrs = {
        "embed": attr.label(mandatory = True, providers = [StrlitgenInfo]),
        "table": attr.string(mandatory = True),
        "base": attr.string(),
        "header": attr.output(mandatory = True),
        "source": attr.output(mandatory = True),
        "_header": attr.label(default = Label("//:cmake/table/strlitgen_table.h.in"),
                              allow_single_file = True),
        "_source": attr.label(default = Label("//:cmake/table/strlitgen_table.c.in"),
                              allow_single_file = True),
    },
)

def strlitgen_table(name, embed, base = "", **kwargs):
    """A cc_library with `embed`'s texts by name, as strlitgen_generate(TABLE) gives them.

    Its header, included as "<name>.h", declares <name>_count, the arrays
    <name>_names, <name>_texts and <name>_lengths that nvrtcCreateProgram and
    clCompileProgram take, and <name>_find(). A file's include name is its
    name in `embed` below the folder `base` of the package. Other arguments
    (visibility, tags) go to the cc_library.
    """
    if not name.replace("_", "a").isalnum() or name[0].isdigit():
        fail("strlitgen_table: the name %s begins the table's C names, so it takes " % name +
             "letters, digits and '_', and no digit first")
    _strlitgen_table_sources(
        name = name + "_sources",
        embed = embed,
        table = name,
        base = base,
        header = name + "/" + name + ".h",
        source = name + "/" + name + ".c",
    )
    package = native.package_name()
    native.cc_library(
        name = name,
        srcs = [name + "/" + name + ".c"],
        hdrs = [name + "/" + name + ".h"],
        strip_include_prefix = "/" + (package + "/" if package else "") + name,
        deps = [embed],
        **kwargs
    )

def strlitgen_check_test(name, embed, **kwargs):
    """A test that each string compiled from `embed`'s outputs holds its file's text.

    With an `embed` in the array form, each array's strings joined. It fails, naming the file, line and column, where the compiler read an
    escape in the text (a '\\n' in a character literal, a backslash in a
    comment), as strlitgen_generate(... CHECK) does in CMake. The program is
    C; other arguments (copts, size, tags) go to its cc_test.
    """
    main = name + "_main.c"
    _strlitgen_check_main(
        name = name + "_main",
        embed = embed,
        out = main,
        testonly = True,
    )
    native.filegroup(
        name = name + "_sources",
        srcs = [embed],
        output_group = "strlitgen_sources",
        testonly = True,
    )
    native.cc_test(
        name = name,
        srcs = [main],
        deps = [embed, Label("//:strlitgen_check")],
        data = [name + "_sources"],
        **kwargs
    )
