# Stage 22: the masked warrior comes back for a duel and wins it; the hero stays down while the rival
# scoffs and walks away, gets up, names the masked warrior his rival, and Pudy cheers him on. The end
# changes nothing but the progress (stages.story). Lines: data/texts/story_22.tsv.
scene 22 friend_2

step 1
	arrive npc_friend_2_show_right
	say left player 1 1 pause

step 2 say right ? 2 pause

step 3
	anim hero swing loop
	queue hero idle
	say left player 1 show

# The duel: two blows of the hero, each answered by the rival's flinch, then one strike that fells him.
# He stays down ("die" without a loop) until step 8.
step 4
	show none
	fx FX_hit
	sound sword_play
	anim hero attack_2 loop
	queue hero idle
	wait 0.1
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	wait 0.5
	fx FX_hit
	sound sword_play
	anim hero attack_4 loop
	queue hero idle
	wait 0.1
	anim friend_2 bad_dmg loop
	queue friend_2 bad_idle
	wait 1
	sound sword_play
	anim friend_2 bad_attack_1 loop
	queue friend_2 bad_idle
	sound kill_play_3
	fx player_damage_FX_show
	depth hero -6.5
	anim hero die once
	wait 0.5
	next

step 5 say right ? 1 show
step 6 say left player 3 show

step 7
	say right ? 1 show
	wait 1
	npc npc_friend_2_go_right
	wait 1
	next

# Back on his feet: the revival, a swing, then his idle.
step 8
	anim hero revival once
	queue hero swing
	queue hero idle
	depth hero -7
	say left player 2 show

step 9
	anim hero swing loop
	queue hero idle
	depth hero -7
	say left player 2 show

step 10 say left pudy 1 show cyan
