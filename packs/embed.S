/* The four pack images, put into read-only data at build time. CMake passes
   each image's path and size; the size check catches an image that changed
   since the last configure, so the loaders' constants cannot go stale. */

    .section .rodata
    .balign 16
    .globl qv_pack_wmi_registry
qv_pack_wmi_registry:
    .incbin QV_PACK_WMI_REGISTRY
qv_pack_wmi_registry_end:
    .if (qv_pack_wmi_registry_end - qv_pack_wmi_registry) - QV_PACK_WMI_REGISTRY_SIZE
    .error "wmi_registry.bin changed since cmake last ran: re-run cmake"
    .endif

    .balign 16
    .globl qv_pack_bmw_equipment
qv_pack_bmw_equipment:
    .incbin QV_PACK_BMW_EQUIPMENT
qv_pack_bmw_equipment_end:
    .if (qv_pack_bmw_equipment_end - qv_pack_bmw_equipment) - QV_PACK_BMW_EQUIPMENT_SIZE
    .error "bmw_equipment.bin changed since cmake last ran: re-run cmake"
    .endif

    .balign 16
    .globl qv_pack_bmw_ranges
qv_pack_bmw_ranges:
    .incbin QV_PACK_BMW_RANGES
qv_pack_bmw_ranges_end:
    .if (qv_pack_bmw_ranges_end - qv_pack_bmw_ranges) - QV_PACK_BMW_RANGES_SIZE
    .error "bmw_ranges.bin changed since cmake last ran: re-run cmake"
    .endif

    .balign 16
    .globl qv_pack_vpic_patterns
qv_pack_vpic_patterns:
    .incbin QV_PACK_VPIC_PATTERNS
qv_pack_vpic_patterns_end:
    .if (qv_pack_vpic_patterns_end - qv_pack_vpic_patterns) - QV_PACK_VPIC_PATTERNS_SIZE
    .error "vpic_patterns.bin changed since cmake last ran: re-run cmake"
    .endif

    /* One byte after the last image keeps every label inside the section,
       even when an image is empty. */
    .byte 0

    .section .note.GNU-stack,"",%progbits
