# The story stages: one row per stage whose first clear plays a story scene, and under each row what
# the scene's end does before every end's common close (the notice panel away, the progress stored, the next
# stage half a second later). The grammar is in README.md beside this file.
#
#   stage N TAG STEPS [order A|B|C] [king] [no_arrival] [label "TEXT"]
#
# TAG names the scene's steps (stage_N_TAG_event_M; "-" for a stage without one) and its file
# (stage_N_TAG.story). order A opens the overlay after the first step has begun, B and C before it.
# king: the boss's clear leaves the party standing while the story is ahead. no_arrival: step 1 brings
# no figure in. label: the debug line when the scene starts (by default the first step's name).


# the blacksmith's forge opens; he walks back to town
stage 1 blacksmith 10 order A label "blacksmith_event!!!!!"
	panel up
	badge new_blacksmit
	notice blacksmith_open
	player new_battle_home_show
	icon feature 0
	sound get_achive_play
	fx FX_item_get_play
	wait 1
	npc npc_blacksmith_go_left
	wait 2
	progress

# the healing pet joins
stage 2 pet_heal 10 order A label "pet heal_event!!!!!"
	panel up
	notice pet_heal_open
	icon pet 0
	sound get_achive_play
	fx FX_item_get_play
	pet 1
	player friend_show_chk
	wait 3
	progress

# the artifacts open; the collector walks off
stage 3 treasure 9 order A label "treasure_event!!!!!"
	panel up
	badge new_item
	notice treasure_open
	player new_battle_home_show
	icon feature 4
	sound get_achive_play
	fx FX_item_get_play
	npc npc_people_treasure_go_left
	wait 3
	progress

# the lightning pet joins
stage 4 pet_magic 9 order B label "pet_magic_event!!!!!"
	panel up
	notice pet_magic_open
	icon pet 1
	sound get_achive_play
	fx FX_item_get_play
	pet 2
	player friend_show_chk
	wait 3
	progress

# the shop opens; the shopkeeper walks off
stage 5 shop 7 order B label "shop_event!!!!!"
	panel up
	badge new_shop
	notice shop_open
	player new_battle_home_show
	icon feature 1
	sound get_achive_play
	fx FX_item_get_play
	npc npc_shop_go_left
	wait 3
	progress

# Robin joins
stage 6 friend_1 6
	npc npc_friend_1_obj_go_left
	notice join_robin
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 3
	join 1
	player friend_show_chk
	progress

# Robin leaves; armor 1
stage 7 friend_1 6
	wait 1
	progress
	leave 1
	player friend_show_chk
	armor_grant a
	badge new_cloth

stage 8 king_boss 10
	wait 1
	progress

# the masked rival runs off: never in the party, and her end keeps her out of it
stage 9 rival 6
	wait 1
	progress
	leave 2

# the achievements open (no badge); the soldier walks off
stage 10 archive 8
	panel up
	notice archive_open
	player new_battle_home_show
	icon feature 2
	sound get_achive_play
	fx FX_item_get_play
	npc npc_soldier_1_go_left
	wait 3
	progress

# Duncan joins
stage 11 duncan 9
	npc npc_friend_3_obj_go_left
	notice join_duncan
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 2
	join 3
	player friend_show_chk
	progress
	wait 0.5

# the blacksmith walks off
stage 12 blacksmith 12
	npc npc_blacksmith_go_left
	wait 1
	progress

# the dungeon opens
stage 13 dungeon 9 no_arrival
	badge new_dungeon
	panel up
	notice dungeon_open
	player new_battle_home_show
	icon feature 3
	sound get_achive_play
	fx FX_item_get_play
	progress
	wait 3

# Aron joins
stage 14 aron 11
	npc npc_friend_4_obj_go_left
	notice join_aron
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 2
	join 4
	player friend_show_chk
	progress
	wait 1

# Aron leaves (his figure is switched off twice, as it always was)
stage 16 aron 6
	hide friend_4_obj
	wait 1
	progress
	hide friend_4_obj
	leave 4
	player friend_show_chk

# Duncan leaves
stage 18 duncan 9
	wait 1
	progress
	leave 3
	player friend_show_chk

# the summons open with the first summon
stage 19 summon 23
	panel up
	badge new_summon
	notice summon_open
	player new_battle_home_show
	icon feature 5
	sound get_achive_play
	fx FX_item_get_play
	wait 3
	summon_grant a
	summon_level_store
	summon_new 0
	progress

# Robin runs off; armor 2
stage 20 friend_1 6
	wait 1
	npc npc_friend_1_obj_go_right_and_hide
	leave 1
	progress
	armor_grant b
	badge new_cloth

# the masked warrior walks off
stage 22 friend_2 10
	wait 1
	leave 2
	progress

# Aron joins
stage 24 friend_4 7
	npc npc_friend_4_obj_go_left
	notice join_aron
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 2
	join 4
	player friend_show_chk
	progress
	wait 0.5

# Kundu runs off
stage 26 kundu 15
	wait 1
	leave 5
	progress

# Robin runs on ahead
stage 28 friend_1 11
	wait 1
	leave 1
	progress

# the soldier walks off; armor 3
stage 30 - 9 label "stage_30_soldier_event!!!!!"
	npc npc_soldier_1_go_left
	wait 2
	progress
	armor_grant c
	badge new_cloth

# Robin joins
stage 31 friend_1 8
	npc npc_friend_1_obj_go_left
	notice join_robin
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 2
	progress
	join 1
	player friend_show_chk

# Aron leaves
stage 32 aron 7
	wait 1
	progress
	leave 4
	player friend_show_chk

stage 35 lilith 15
	wait 1
	progress

# Kundu joins
stage 38 kundu 16
	npc npc_friend_5_obj_go_left
	notice join_kundu
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 2
	progress
	join 5
	player friend_show_chk

stage 39 kundu 13
	wait 1
	progress

# Kundu leaves: stored at once, the party shown a second later
stage 44 kundu 7
	wait 1
	progress
	leave 5
	wait 1
	player friend_show_chk
	progress

# Duncan joins
stage 45 king_boss 20 label "stage_45_king_event!!!!!"
	npc npc_friend_3_obj_go_left
	notice join_duncan
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 2
	join 3
	player friend_show_chk
	progress

stage 46 blacksmith 10
	wait 1
	progress

# Kundu runs off again: he is out of the party since stage 44, and stays out
stage 47 kundu 9
	wait 1
	progress
	leave 5

# Robin leaves
stage 50 - 10 label "stage_50_frind_1_event!!!!!"
	wait 2
	progress
	leave 1
	player friend_show_chk

# Kundu runs off
stage 51 kundu 18
	wait 1
	leave 5
	progress

stage 55 ares 16
	wait 1
	progress

# the soldier walks off
stage 60 soldier 7
	npc npc_soldier_1_go_left
	wait 2
	progress

stage 65 mammon 13
	wait 1
	progress

stage 69 lilith 15
	wait 1
	progress

# the masked warrior runs off
stage 70 king_boss 20 label "stage_70_frind_2_event!!!!!"
	wait 1
	leave 2
	progress

# the villager walks off; armor 4
stage 77 npc 9
	npc npc_extra_go_left
	wait 1
	armor_grant d
	badge new_cloth
	progress

stage 85 mammon 15
	wait 1
	progress

# Robin joins
stage 90 friend_1 9
	npc npc_friend_1_obj_go_left
	notice join_robin
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 2
	progress
	join 1
	player friend_show_chk

# the masked rival runs off
stage 95 friend_2 14 label "stage_95_rival_event_1!!!!!"
	wait 1
	leave 2
	progress

# the masked rival runs off
stage 99 rival 10
	wait 1
	leave 2
	progress

# Duncan is gone; armor 5
stage 100 king_boss 40
	wait 2
	progress
	leave 3
	player friend_show_chk
	armor_grant e
	badge new_cloth

# the blacksmith walks off
stage 101 blacksmith 9
	npc npc_blacksmith_go_left
	wait 1
	progress

# Kundu runs off: he is out of the party since stage 44, and stays out
stage 102 kundu 9
	wait 1
	progress
	leave 5

# the masked rival runs off: never in the party, and her end keeps her out of it
stage 103 rival 8
	wait 1
	progress
	leave 2

# Kundu joins
stage 110 kundu 27
	npc npc_friend_5_obj_go_left
	notice join_kundu
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 2
	progress
	join 5
	player friend_show_chk

# Aron runs off: he is out of the party since stage 32, and stays out
stage 120 friend_4 13
	wait 1
	progress
	leave 4

stage 130 ares 21
	wait 1
	progress

stage 140 mammon 12
	wait 1
	progress

# Duncan runs off at the end of the dream; he is not in the party since stage 100, and stays out
stage 150 duncan 13
	wait 1
	progress
	leave 3

# Aron walks off with his wolf; he is not in the party since stage 32, and stays out
stage 160 aron 19 label "stage_160_duncan_event_1!!!!!"
	wait 1
	progress
	leave 4

stage 169 kundu 10
	wait 1
	progress

# Kundu is gone
stage 170 kundu 40
	wait 2
	progress
	leave 5
	player friend_show_chk

stage 171 orc 11
	wait 1
	progress

# Aron joins
stage 180 friend_4 12
	npc npc_friend_4_obj_go_left
	notice join_aron
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 2
	join 4
	player friend_show_chk
	progress
	wait 0.5

# the villager walks off; armor 6
stage 181 npc 13
	npc npc_extra_go_left
	wait 1
	armor_grant f
	badge new_cloth
	progress

stage 190 lilith 16
	wait 1
	progress

# the masked rival runs off
stage 199 rival 10
	wait 1
	progress
	leave 2

# Elisha runs off: not in the party, and her end keeps her out of it
stage 200 king 16
	wait 1
	progress
	leave 2

# Elisha runs off: not in the party, and her end keeps her out of it
stage 210 rival 13
	wait 1
	progress
	leave 2

stage 220 mammon 12
	wait 1
	progress

stage 230 wolf 13
	wait 1
	progress

stage 240 ares 21
	wait 1
	progress

stage 248 wolf 21
	wait 1
	progress

stage 249 mammon 12
	wait 1
	progress

# Aron is gone; Mammon's artifact
stage 250 aron 32 king no_arrival
	wait 2
	leave 4
	player friend_show_chk
	progress
	artifact mammon
	badge new_item
	badge new_mammon

stage 251 ares 19
	wait 1
	progress

# Elisha runs off again, still out of the party
stage 260 rival 10
	wait 1
	leave 2
	progress

# Elisha joins
stage 270 rival 15
	npc npc_friend_2_obj_go_left
	notice join_elisha
	panel up
	sound get_achive_play
	fx FX_item_get_play
	wait 2
	join 2
	player friend_show_chk
	progress

stage 280 lilith 10
	wait 1
	progress

# Duncan runs off out of Elisha's dream; he was out of the party already
stage 290 duncan 14
	wait 1
	leave 3
	progress

stage 300 king_boss 30
	wait 1
	progress

stage 315 king_boss 27
	wait 1
	progress

stage 330 ares 19
	wait 1
	progress

stage 349 lilith 9
	wait 1
	progress

# Lilith's artifact
stage 350 lilith 11 king no_arrival
	wait 2
	player friend_show_chk
	progress
	artifact lilith
	badge new_item
	badge new_lilith

# the dark merchant walks off
stage 351 dark 14
	wait 1
	progress
	npc npc_dark_shop_go_left

stage 365 blacksmith 14
	wait 1
	progress

# Kundu runs off at the end of the dream; he is not in the party since stage 170, and stays out
stage 380 kundu 11
	wait 1
	progress
	leave 5

stage 399 ares 11
	wait 1
	progress

# armor 7
stage 400 ares 22 king no_arrival
	wait 1
	armor_grant g
	badge new_cloth
	progress

# Aron runs off at the end of the dream, his wolf after him; he is not in the party since stage 250, and stays out
stage 425 aron 10
	wait 1
	progress
	leave 4

# the summon of Ares
stage 450 king_boss 34
	badge new_summon
	player new_battle_home_show
	wait 1
	summon_grant o
	summon_new 14
	progress

# Duncan runs off at the end of the dream; he is not in the party since stage 100, and stays out
stage 475 duncan 13
	wait 1
	progress
	leave 3

stage 498 blacksmith 13
	wait 1
	progress

stage 499 blacksmith 26
	wait 1
	progress

# the demon king's sword
stage 500 blacksmith 43 king no_arrival
	wait 1
	progress
	sword king_sword_get
