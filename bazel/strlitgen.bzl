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

Every other job on the texts is strlitgen-build's, the program that
strlitgen_generate() runs in CMake too: the cut into the array form, the
measure of the texts against MSVC's limits (a warning, or with msvc_limits =
"error" or an MSVC toolchain an error), the table's sources and the check
program's main. The rules here only name files and folders for it.

Written for Bazel 4 and later: the rules use only CcInfo, cc_common,
platform_common and attributes that those releases share, and load nothing.
"""

StrlitgenInfo = provider(
    doc = "The files a strlitgen_embed target converted, and what they became.",
    fields = {
        "srcs": "the converted files, in order",
        "array": "whether the outputs hold the array form",
    },
)

def _package_path(label):
    # The package's path below its output root, as a file's path is given:
    # external/<repository>/<package> for a package of another repository.
    parts = [part for part in [label.workspace_root, label.package] if part]
    return "/".join(parts)

def _folders(label, bin_dir):
    # The package's folder in the source tree and in the output tree, below
    # which strlitgen-build names the outputs as strlitgen_embed declares them.
    package_path = _package_path(label)
    if not package_path:
        return ".", bin_dir.path
    return package_path, bin_dir.path + "/" + package_path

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
    package_path = _package_path(ctx.label)
    outputs = []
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

    # The texts measured against MSVC's limits, as strlitgen_generate()
    # measures them; the array form is within them by its making. The stamp
    # is a header of the target, so the measure runs before a source that
    # includes a text compiles, and a validation output, so building the
    # target alone measures too (Bazel 4 runs validations only with
    # --experimental_run_validations).
    stamps = []
    if not ctx.attr.array:
        stamps.append(_measure_limits(ctx))

    # The outputs are included by their names, below the package in the
    # output tree.
    include_dir = _folders(ctx.label, ctx.bin_dir)[1]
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
        StrlitgenInfo(srcs = ctx.files.srcs, array = ctx.attr.array),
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

def _check_main_impl(ctx):
    info = ctx.attr.embed[StrlitgenInfo]
    source_dir, build_dir = _folders(ctx.attr.embed.label, ctx.bin_dir)

    # The program names each file below the closest of these folders, and
    # finds it there when the test runs in its runfiles, where each lies at
    # its short path: the package's folders at the package's, the roots of
    # this repository at its runfiles root, and those of other repositories
    # one up.
    bin_dir = ctx.bin_dir.path
    bases = [source_dir, build_dir, ".", bin_dir, "external", bin_dir + "/external"]
    label = ctx.attr.embed.label
    package = label.package
    if label.workspace_root:
        package = "/".join([part for part in ["..", label.workspace_name, package] if part])
    runfiles_bases = [package, package, "", "", "..", ".."]

    args = ctx.actions.args()
    args.add_all(["check", "array" if info.array else "string", ctx.outputs.out])
    args.add_all(bases)
    args.add("--")
    args.add_all(info.srcs)
    ctx.actions.run(
        executable = ctx.executable._strlitgen_build,
        arguments = [args],
        outputs = [ctx.outputs.out],
        mnemonic = "StrlitgenCheckSource",
        progress_message = "strlitgen: the check program of %s" % ctx.attr.embed.label,
    )

    # The cc_test's args take the folders as a Make variable, which Bazel
    # splits as a shell does: each quoted, an empty one too.
    quoted = ["'%s'" % base.replace("'", "'\\''") for base in runfiles_bases]
    return [platform_common.TemplateVariableInfo({"STRLITGEN_CHECK_BASES": " ".join(quoted)})]

_strlitgen_check_main = rule(
    implementation = _check_main_impl,
    attrs = {
        "embed": attr.label(mandatory = True, providers = [StrlitgenInfo]),
        "out": attr.output(mandatory = True),
        "_strlitgen_build": attr.label(
            default = Label("//:strlitgen-build"),
            executable = True,
            cfg = "exec",
        ),
    },
)

def _table_sources_impl(ctx):
    info = ctx.attr.embed[StrlitgenInfo]
    if info.array:
        fail("strlitgen_table: %s gives each text as an array (array = True), and the table " %
             ctx.attr.embed.label + "takes each as one string; make the table from a " +
             "strlitgen_embed without array")
    source_dir, build_dir = _folders(ctx.attr.embed.label, ctx.bin_dir)
    base = source_dir
    if ctx.attr.base:
        base += "/" + ctx.attr.base
    args = ctx.actions.args()
    args.add_all(["table", ctx.outputs.header, ctx.outputs.source, source_dir, build_dir, base])
    args.add_all(info.srcs)

    # A live table's source names each file by its path with the symbolic
    # links resolved: the sandbox's links lead to the workspace, where the
    # program finds the file when it runs. That path is no input of the
    # action, so no cache may hand one checkout's table to another, and no
    # remote machine may write it.
    requirements = {"no-cache": "1", "no-remote": "1"} if ctx.attr.live else {}
    ctx.actions.run(
        executable = ctx.executable._strlitgen_build,
        arguments = [args],
        inputs = info.srcs,
        outputs = [ctx.outputs.header, ctx.outputs.source],
        mnemonic = "StrlitgenTable",
        progress_message = "strlitgen: the table %s" % ctx.label,
        execution_requirements = requirements,
    )

_strlitgen_table_sources = rule(
    implementation = _table_sources_impl,
    attrs = {
        "embed": attr.label(mandatory = True, providers = [StrlitgenInfo]),
        "base": attr.string(),
        "live": attr.bool(),
        "header": attr.output(mandatory = True),
        "source": attr.output(mandatory = True),
        "_strlitgen_build": attr.label(
            default = Label("//:strlitgen-build"),
            executable = True,
            cfg = "exec",
        ),
    },
)

def _strlitgen_live_flag_impl(ctx):
    return []

strlitgen_live_flag = rule(
    implementation = _strlitgen_live_flag_impl,
    build_setting = config.bool(flag = True),
    doc = "Whether strlitgen_table's live_modes make live tables; true unless set false.",
)

_COMPILATION_MODES = ["dbg", "fastbuild", "opt"]

def _in_live_modes(live_modes, live, embedded):
    # live in the compilation modes of live_modes, while
    # @strlitgen//bazel:live allows it; embedded elsewhere.
    for mode in live_modes:
        if mode not in _COMPILATION_MODES:
            fail("strlitgen_table: live_modes takes compilation modes (%s), not %r" %
                 (", ".join(_COMPILATION_MODES), mode))
    branches = {str(Label("//bazel:live_" + mode)): live for mode in live_modes}
    branches["//conditions:default"] = embedded
    return select(branches)

def strlitgen_table(name, embed, base = "", live_modes = [], **kwargs):
    """A cc_library with `embed`'s texts by name, as strlitgen_generate(TABLE) gives them.

    Its header, included as "<name>.h", declares <name>_count, the arrays
    <name>_names, <name>_texts and <name>_lengths that nvrtcCreateProgram
    and clCompileProgram take, <name>_find(), and the lookups of live texts,
    <name>_text() and the rest. A text's name in the table (the name a
    kernel's #include gives it) is its file's path below the folder `base`
    of `embed`'s package in the source tree. strlitgen-build writes both
    files, and stops at a name that cannot begin C names or a file outside
    `base`.

    In the compilation modes that `live_modes` names (["dbg"] for `-c dbg`)
    the table is live: its source is compiled with STRLITGEN_LIVE and linked
    with @strlitgen//:strlitgen_live, and reads each text again from its
    file in the workspace when the file changes, while the program runs.
    Elsewhere, and in every mode with --@strlitgen//bazel:live=false, it
    holds the embedded texts alone, no path, and opens no file. Other
    arguments (visibility, tags) go to the cc_library.
    """
    _strlitgen_table_sources(
        name = name + "_sources",
        embed = embed,
        base = base,
        live = _in_live_modes(live_modes, True, False),
        header = name + "/" + name + ".h",
        source = name + "/" + name + ".c",
    )
    package = native.package_name()
    native.cc_library(
        name = name,
        srcs = [name + "/" + name + ".c"],
        hdrs = [name + "/" + name + ".h"],
        strip_include_prefix = "/" + (package + "/" if package else "") + name,
        local_defines = _in_live_modes(live_modes, ["STRLITGEN_LIVE"], []),
        deps = [embed] + _in_live_modes(live_modes, [Label("//:strlitgen_live")], []),
        **kwargs
    )

def strlitgen_check_test(name, embed, **kwargs):
    """A test that each string compiled from `embed`'s outputs holds its file's text.

    With an `embed` in the array form, each array's strings joined. It
    fails, naming the file, line and column, where the compiler read an
    escape in the text (a '\\n' in a character literal, a backslash in a
    comment), as strlitgen_generate(... CHECK) does in CMake. The program is
    C, its main written by strlitgen-build; it names each file by its path in
    the workspace, from folders it takes on its command line. Other
    arguments (copts, size, tags) go to its cc_test; its args come after the
    folders.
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
        args = ["$(STRLITGEN_CHECK_BASES)"] + kwargs.pop("args", []),
        toolchains = [name + "_main"] + kwargs.pop("toolchains", []),
        **kwargs
    )
