# Stage 260: Elisha runs in and stands silent before the hero, who asks her to fight Chaos with the party.
# She will not fight her father, who she believes will overcome the curse and remember her voice, and runs
# off while Robin warns her of the danger. The end keeps her out of the party (stages.story).
# Lines: data/texts/story_260.tsv.
scene 260 rival

step 1
	arrive npc_friend_2_show_right
	say right elisha 1 pause

step 2 say left player 2 pause center
step 3 say left player 3 show center white
step 4 say right elisha 2 show
step 5 say right elisha 3 show
step 6 say left robin 2 show cyan
step 7 say right elisha 3 show
step 8 say right elisha 2 show

# She runs off to the right while Robin calls after her.
step 9
	npc npc_friend_2_go_right
	say left robin 1 show cyan

step 10 say left player 3 show center white
