/* A plugin for QEMU's user-mode emulator that counts the guest instructions
 * each thread of a program executes and prints them when the program ends,
 * one line per thread on standard error:
 *     insn_count pid 4242 thread 0: 123456789 float 1234 divide 567 libraries 89012
 * The first number is every instruction of the thread; then those in the
 * program's software floating-point routines (libgcc's, linked into the
 * program: the console's processor has no floating-point unit), in its
 * integer division routines (nor has it a divide instruction), and in the
 * shared libraries (SDL, the C library, libm's cos and sin ...). Thread 0 is
 * the program's main thread. A child process that the program forks prints
 * its own lines, under its own pid, with the counts it inherited.
 * bench/console/count.sh uses it for the ARM build's instruction counts.
 *
 * The plugin interface is declared here, as far as this plugin uses it
 * (version 1, the one of Debian 12's QEMU 7.2); Debian ships no header for
 * it. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

typedef uint64_t qemu_plugin_id_t;
struct qemu_plugin_tb;
struct qemu_plugin_insn;
enum qemu_plugin_cb_flags { QEMU_PLUGIN_CB_NO_REGS };
typedef void (*qemu_plugin_vcpu_udata_cb_t)(unsigned int vcpu_index, void* userdata);
typedef void (*qemu_plugin_vcpu_tb_trans_cb_t)(qemu_plugin_id_t id, struct qemu_plugin_tb* tb);
typedef void (*qemu_plugin_udata_cb_t)(qemu_plugin_id_t id, void* userdata);

void qemu_plugin_register_vcpu_tb_trans_cb(qemu_plugin_id_t id, qemu_plugin_vcpu_tb_trans_cb_t cb);
void qemu_plugin_register_vcpu_tb_exec_cb(struct qemu_plugin_tb* tb, qemu_plugin_vcpu_udata_cb_t cb,
                                          enum qemu_plugin_cb_flags flags, void* userdata);
size_t qemu_plugin_tb_n_insns(const struct qemu_plugin_tb* tb);
uint64_t qemu_plugin_tb_vaddr(const struct qemu_plugin_tb* tb);
struct qemu_plugin_insn* qemu_plugin_tb_get_insn(const struct qemu_plugin_tb* tb, size_t idx);
const char* qemu_plugin_insn_symbol(const struct qemu_plugin_insn* insn);
uint64_t qemu_plugin_start_code(void);
uint64_t qemu_plugin_end_code(void);
void qemu_plugin_register_atexit_cb(qemu_plugin_id_t id, qemu_plugin_udata_cb_t cb, void* userdata);

__attribute__((visibility("default"))) int qemu_plugin_version = 1;

enum Kind { Program, Float, Divide, Libraries, Kinds };
/* Threads beyond this many share the last counters. */
enum { Threads = 16 };
static uint64_t counts[Threads][Kinds];

static int StartsWith(const char* text, const char* prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

/* libgcc's routines for ARM: the EABI names (__aeabi_fadd ...) and the GNU
 * ones they share their code with (__addsf3 ...). */
static enum Kind KindOfRoutine(const char* name)
{
    static const char* const divide[] = {
        "__aeabi_idiv", "__aeabi_uidiv", "__aeabi_ldivmod", "__aeabi_uldivmod", "__divsi3",
        "__udivsi3",    "__modsi3",      "__umodsi3",       "__divdi3",         "__udivdi3"};
    static const char* const floating[] = {
        "__aeabi_f",  "__aeabi_d",     "__aeabi_i2f",  "__aeabi_i2d", "__aeabi_ui2",
        "__aeabi_l2", "__aeabi_ul2",   "__aeabi_cf",   "__aeabi_cd",  "__add",
        "__sub",      "__mul",         "__div",        "__eq",        "__ne",
        "__lt",       "__le",          "__gt",         "__ge",        "__cmp",
        "__unord",    "__extendsfdf2", "__truncdfsf2", "__fix",       "__float"};
    for (size_t i = 0; i < sizeof divide / sizeof divide[0]; ++i)
        if (StartsWith(name, divide[i]))
            return Divide;
    for (size_t i = 0; i < sizeof floating / sizeof floating[0]; ++i)
        if (StartsWith(name, floating[i]))
            return Float;
    return Program;
}

/* Runs on the thread that executes the block; each thread writes only its own
 * counters. The block's size and kind travel in its user data. */
static void BlockExecuted(unsigned int vcpu_index, void* block)
{
    const uintptr_t data = (uintptr_t)block;
    counts[vcpu_index < Threads ? vcpu_index : Threads - 1][data % Kinds] += data / Kinds;
}

static void BlockTranslated(qemu_plugin_id_t id, struct qemu_plugin_tb* tb)
{
    (void)id;
    const uint64_t at = qemu_plugin_tb_vaddr(tb);
    enum Kind kind = Libraries;
    if (at >= qemu_plugin_start_code() && at < qemu_plugin_end_code()) {
        const char* name = qemu_plugin_insn_symbol(qemu_plugin_tb_get_insn(tb, 0));
        kind = name ? KindOfRoutine(name) : Program;
    }
    const uintptr_t data = (uintptr_t)qemu_plugin_tb_n_insns(tb) * Kinds + kind;
    qemu_plugin_register_vcpu_tb_exec_cb(tb, BlockExecuted, QEMU_PLUGIN_CB_NO_REGS, (void*)data);
}

static void ProgramEnded(qemu_plugin_id_t id, void* userdata)
{
    (void)id;
    (void)userdata;
    for (int i = 0; i < Threads; ++i) {
        const uint64_t* c = counts[i];
        const uint64_t all = c[Program] + c[Float] + c[Divide] + c[Libraries];
        if (all)
            fprintf(stderr,
                    "insn_count pid %d thread %d: %llu float %llu divide %llu libraries %llu\n",
                    (int)getpid(), i, (unsigned long long)all, (unsigned long long)c[Float],
                    (unsigned long long)c[Divide], (unsigned long long)c[Libraries]);
    }
}

__attribute__((visibility("default"))) int
qemu_plugin_install(qemu_plugin_id_t id, const void* info, int argc, char** argv)
{
    (void)info;
    (void)argc;
    (void)argv;
    qemu_plugin_register_vcpu_tb_trans_cb(id, BlockTranslated);
    qemu_plugin_register_atexit_cb(id, ProgramEnded, NULL);
    return 0;
}
