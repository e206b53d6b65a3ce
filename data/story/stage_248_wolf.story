# Stage 248: Aron's wolf bars the party's way again. Aron begs it to go back; when it only growls he strikes
# it, with the hero and Robin once and then alone three times, and the wolf takes every blow without
# fighting back. It walks off to the right as its last growl's button shows; Aron wonders why it keeps
# stopping him, the hero thinks it was trying to tell them something, and Aron says he must go on. The end
# changes nothing but the progress (stages.story). Lines: data/texts/story_248.tsv.
# The wolf speaks from the right bubble in the scene's white, Aron from the left in cyan, the hero in white.
scene 248 wolf

step 1
	arrive npc_wolf_show_right
	say right wolf 1 pause

step 2 say left player 3 pause white
step 3 say left aron 2 cyan
step 4 say right wolf 1
step 5 say left aron 2 cyan
step 6 say left player 3 center white
step 7 say right wolf 1
step 8 say left aron 2 cyan
step 9 say left aron 2 cyan

# Aron strikes first, at the hero's depth from now on, then the hero, then Robin (2.4 s); each blow lands
# on the wolf, which only flinches.
step 10
	depth_of friend_4 hero 0
	show none
	sound sword_play
	anim friend_4 aron_s_attack loop
	queue friend_4 aron_idle
	wait 0.5
	anim wolf dmg loop
	queue wolf idle
	sound kill_play_3
	fx kill_effect_show
	fx FX_hit
	wait 0.5
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.2
	anim wolf dmg loop
	queue wolf idle
	sound kill_play_3
	fx kill_effect_show
	fx FX_hit
	wait 0.2
	anim friend_1 m_attack loop
	queue friend_1 m_idle
	wait 0.5
	anim wolf dmg loop
	queue wolf idle
	sound kill_play_3
	fx kill_effect_show
	fx FX_hit
	wait 0.5
	say right wolf 1

step 11 say left player 2 center white
step 12 say left aron 1 cyan

# Aron strikes alone (1 s); steps 15 and 17 strike the same way.
step 13
	show none
	sound sword_play
	anim friend_4 aron_s_attack loop
	queue friend_4 aron_idle
	wait 0.5
	anim wolf dmg loop
	queue wolf idle
	sound kill_play_3
	fx kill_effect_show
	fx FX_hit
	wait 0.5
	say right wolf 1

step 14 say left aron 3 cyan

step 15
	show none
	sound sword_play
	anim friend_4 aron_s_attack loop
	queue friend_4 aron_idle
	wait 0.5
	anim wolf dmg loop
	queue wolf idle
	sound kill_play_3
	fx kill_effect_show
	fx FX_hit
	wait 0.5
	say left aron 3 cyan

step 16 say left player 3 center white

step 17
	show none
	sound sword_play
	anim friend_4 aron_s_attack loop
	queue friend_4 aron_idle
	wait 0.5
	anim wolf dmg loop
	queue wolf idle
	sound kill_play_3
	fx kill_effect_show
	fx FX_hit
	wait 0.5
	say left aron 2 cyan

# The wolf turns and walks off to the right as the button shows.
step 18
	say right wolf 1
	wait 0.5
	next
	npc npc_wolf_obj_go_right_and_hide

step 19 say left aron 2 cyan
step 20 say left player 3 center white
step 21 say left aron 3 cyan
